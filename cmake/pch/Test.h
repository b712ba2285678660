// Precompiled for the test executables: QtTest on top of the set their libraries use.
#pragma once

#include <QSignalSpy>
#include <QTest>
