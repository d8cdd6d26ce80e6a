// Kestrum's pictures, drawn by the program: the car, the success and failure pictures, the
// three levels of the home and the links to the home and to the record.
#pragma once

#include "drawing/controls.h"

namespace kestrum {

inline const Picture kImageVoiture = "kestrum-voiture";
inline const Picture kImageReussite = "kestrum-reussite";
inline const Picture kImageEchec = "kestrum-echec";
inline const Picture kImageNiveau1 = "kestrum-niveau1";
inline const Picture kImageNiveau2 = "kestrum-niveau2";
inline const Picture kImageNiveau3 = "kestrum-niveau3";
inline const Picture kImageAccueil = "kestrum-accueil";
inline const Picture kImageRecord = "kestrum-record";

// Registers them all, once.
void enregistreImages();

} // namespace kestrum
