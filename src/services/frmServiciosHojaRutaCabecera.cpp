#include "frmServiciosHojaRutaCabecera.h"

#include <QHBoxLayout>
#include <QPushButton>

frmServiciosHojaRutaCabecera::frmServiciosHojaRutaCabecera(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmServiciosHojaRutaCabecera"));
    setWindowTitle(QStringLiteral("Comentario en Hoja de Ruta"));
    cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout(this);
    botones->addStretch();
    botones->addWidget(cmdVolver);
}
