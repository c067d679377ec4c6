#include "TeclaEnter.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ui/FuncionesVarias.h"

bool AtenderTeclaEnter(QWidget* ventana, const QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter)
        return false;
    if (auto* boton = qobject_cast<QPushButton*>(ventana->focusWidget()))
        boton->click();
    else
        FuncionesVarias::EnviarTecla(QStringLiteral("{Tab}"));
    return true;
}
