#pragma once

#include <QString>

// The licence the application is under, in one line.
QString licenceLine();

// The About box's credits: the application's licence, and the libraries and programs it is built
// on with the licence of each.
QString creditsText();
