#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "drawing/qt_internal.h"

namespace {
QImage blank() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage fleche() {
    QImage img = blank();
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPolygonF arrow({{2, 11}, {17, 11}, {17, 3}, {30, 16}, {17, 29}, {17, 21}, {2, 21}});
    p.drawPolygon(arrow);
    return img;
}

QImage stop() {
    QImage img = blank();
    QPainter p(&img);
    QPolygonF oct;
    for (int i = 0; i < 8; ++i) {
        double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        oct << QPointF(16 + 15.5 * std::cos(a), 16 + 15.5 * std::sin(a));
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(oct);
    QFont f("Liberation Sans");
    f.setPixelSize(10);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, "STOP");
    return img;
}

QImage contact() {
    QImage img = blank();
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 224));
    p.drawRect(3, 8, 26, 17);
    p.drawLine(3, 8, 16, 18);
    p.drawLine(29, 8, 16, 18);
    return img;
}
} // namespace

QImage pictureImage(Picture pic) {
    switch (pic) {
    case Picture::Fleche: {
        static const QImage i = fleche();
        return i;
    }
    case Picture::Stop: {
        static const QImage i = stop();
        return i;
    }
    case Picture::Contact: {
        static const QImage i = contact();
        return i;
    }
    case Picture::None:
        break;
    }
    return {};
}
