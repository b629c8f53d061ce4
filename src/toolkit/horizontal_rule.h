// A plain horizontal line: the rule under a written calculation, a fraction
// bar, an underline or a strike mark.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFrame;
class QWidget;

// A filled line widget named name over rect (a rule 2 pixels high is
// QRect(left, top, width, 2)), navy unless another colour is given.
QFrame* makeHorizontalRule(QWidget* parent, const QString& name, const QRect& rect);
QFrame* makeHorizontalRule(QWidget* parent, const QString& name, const QRect& rect, const QColor& color);
