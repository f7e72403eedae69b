// Precompiled header of the Qt target: the Qt headers nearly every widget file includes.
#pragma once
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QValidator>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>
