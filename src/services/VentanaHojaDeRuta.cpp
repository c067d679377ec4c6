#include "VentanaHojaDeRuta.h"

#include <QHBoxLayout>
#include <QPushButton>

VentanaHojaDeRuta::VentanaHojaDeRuta(const QString& nombre, const QString& titulo, QWidget* padre) : QDialog(padre)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout(this);
    botones->addStretch();
    botones->addWidget(cmdVolver);
}
