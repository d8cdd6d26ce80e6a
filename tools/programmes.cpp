#include "programs/bostnik/bostnik.h"
#include "programs/dwovan/dwovan.h"
#include "programs/nelbrath/nelbrath.h"
#include "programs/orlume/orlume.h"
#include "programs/quillot/quillot.h"
#include "programs/tuvasil/tuvasil.h"
#include "programs/zintor/zintor.h"
#include "tools/player.h"

std::unique_ptr<Program> makeProgram(const std::string& name) {
    if (name == "bostnik") return std::make_unique<bostnik::Bostnik>();
    if (name == "dwovan") return std::make_unique<dwovan::Dwovan>();
    if (name == "nelbrath") return std::make_unique<nelbrath::Nelbrath>();
    if (name == "orlume") return std::make_unique<orlume::Orlume>();
    if (name == "quillot") return std::make_unique<quillot::Quillot>();
    if (name == "tuvasil") return std::make_unique<tuvasil::Tuvasil>();
    if (name == "zintor") return std::make_unique<zintor::Zintor>();
    return nullptr;
}
