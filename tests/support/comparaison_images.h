// Screens drawn at one density held against the same screens at another: what a pupil would
// see differ, leaving out how the glyphs of a text fall at another size.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "drawing/form.h"

inline int ecartCouleurs(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The pixels of `dense` and `reference`, both brought down to a quarter of the reference's size,
// that match no pixel of the other at or next to their place: what is drawn elsewhere, or not
// at all. A few dozen for the same screen drawn at another density.
inline int pixelsAilleurs(const QImage& dense, const QImage& reference) {
    const QSize quart = reference.size() / 4;
    const QImage a = dense.scaled(quart, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = reference.scaled(quart, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto seul = [](const QImage& i, const QImage& j, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && v >= 0 && u < j.width() && v < j.height() &&
                    ecartCouleurs(i.pixel(x, y), j.pixel(u, v)) <= 64)
                    return false;
            }
        return true;
    };
    int n = 0;
    for (int y = 0; y < quart.height(); ++y)
        for (int x = 0; x < quart.width(); ++x)
            n += seul(a, b, x, y) || seul(b, a, x, y);
    return n;
}

// How an underlined text run shows on an image of the screen at `densite` device pixels to the
// pixel: the longest row of its colour under the middle of the text, within the text's width,
// and the pixels of its colour past the text's end, where a line drawn elsewhere falls.
struct Soulignement {
    int largeur = 0; // of the text, in device pixels
    int trait = 0;   // the longest row of the text's colour under it
    int ailleurs = 0;
};
inline Soulignement soulignement(const QImage& image, const TextRun& run, double densite) {
    const double k = kPixelsPerPoint * densite;
    const QRgb couleur = qRgb(run.color.r, run.color.g, run.color.b);
    const int gauche = static_cast<int>(run.x * k);
    const int droite = static_cast<int>((run.x + run.width) * k);
    const int haut = static_cast<int>((run.y + run.height / 2) * k);
    const int bas = static_cast<int>((run.y + run.height + 2) * k);
    auto teinte = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               ecartCouleurs(image.pixel(x, y), couleur) <= 48;
    };
    Soulignement s;
    s.largeur = droite - gauche;
    for (int y = haut; y <= bas; ++y) {
        int n = 0;
        for (int x = gauche; x < droite; ++x)
            n += teinte(x, y);
        s.trait = std::max(s.trait, n);
    }
    for (int y = haut; y <= bas + static_cast<int>(run.height * k); ++y)
        for (int x = droite + static_cast<int>(30 * k); x < droite + static_cast<int>(120 * k); ++x)
            s.ailleurs += teinte(x, y);
    return s;
}

// The pixels where `dense`, a part of a screen drawn at `densite`, differs from the same part
// drawn at the layouts' size (`petite`) and enlarged pixel by pixel: none for a picture
// enlarged so, many along the edges of one drawn at the density.
inline int pixelsRedessines(const QImage& dense, const QImage& petite, double densite) {
    QImage agrandie(dense.size(), QImage::Format_RGB32);
    {
        QPainter p(&agrandie);
        p.scale(densite, densite);
        p.drawImage(QPoint(0, 0), petite);
    }
    int n = 0;
    for (int y = 0; y < dense.height(); ++y)
        for (int x = 0; x < dense.width(); ++x)
            n += ecartCouleurs(dense.pixel(x, y), agrandie.pixel(x, y)) > 64;
    return n;
}
