#pragma once

#include <QByteArray>
#include <QRect>

// The subpicture unit with its display area moved into a part of the picture it was placed on:
// its coordinates counted from that part's corner and, where it would reach past that part's
// edges, moved back inside them (as far as its size allows). The unit keeps its size; one whose
// control sequences do not read comes back as it was.
QByteArray movedIntoPart(const QByteArray &unit, const QRect &part);
