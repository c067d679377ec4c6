#include "frmHojaDeRutaMirn.h"

#include <QHBoxLayout>
#include <QPushButton>

frmHojaDeRutaMirn::frmHojaDeRutaMirn(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmHojaDeRutaMirn"));
    setWindowTitle(QStringLiteral("Hoja de Ruta"));
    cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout(this);
    botones->addStretch();
    botones->addWidget(cmdVolver);
}

// The window keeps no hold on the report control once it closes.
void frmHojaDeRutaMirn::done(int resultado)
{
    oCrystal = nullptr;
    QDialog::done(resultado);
}
