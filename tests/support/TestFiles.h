#pragma once

#include <QByteArray>
#include <QString>

// Writes content to path, making its folder first; a failure fails the running test.
void writeFile(const QString &path, const QByteArray &content);

// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);
