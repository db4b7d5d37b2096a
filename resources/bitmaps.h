#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QStringView>

// Every picture the program names, drawn by our own code. Names match without
// regard to case: the card faces "9S" .. "AH" (queens are "DS", "DC", "DD",
// "DH"), the backs "BK1".."BK4", the table tiles "DT1".."DT7", the suit pictures
// "S", "C", "D", "H", the font-colour icon "FNT", the bolts "BOLT" and "BOLTG"
// and the barrel "BOCHKA". Pictures are drawn on first use, with the system's
// fonts, so a QGuiApplication must exist by then.
namespace drevik {

// A pixmap whose device-independent size is the bitmap's own size, drawn at the
// device pixel ratio dpr so that it stays crisp; null for an unknown name.
QPixmap LoadBitmap(QStringView name, qreal dpr = 1.0);

// The same picture as an image (premultiplied ARGB, devicePixelRatio dpr) for
// pixel work; null for an unknown name.
QImage LoadBitmapImage(QStringView name, qreal dpr = 1.0);

// The device-independent size of a named bitmap; an invalid size for an unknown name.
QSize BitmapSize(QStringView name);

// Every name, in upper case, in a stable order.
QStringList BitmapNames();

}  // namespace drevik
