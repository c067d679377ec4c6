#include "frmServicioStock.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/RegistroVentanas.h"

frmServicioStock::frmServicioStock(QWidget* padre) : Ventana(padre, QStringLiteral("Stock"))
{
    griAgencias = Control<vaSpread>("griAgencias");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(griAgencias, 1);
    capa->addWidget(cmdAceptar, 0, Qt::AlignRight);
    resize(480, 300);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServicioStock::Descargar);
    NoSonCambios({this});
}

bool frmServicioStock::Design()
{
    // The row's company: the board's filter may name another one, or none.
    Aplicacion()->CargarSQL(griAgencias, Llamada(QStringLiteral("Servicios_Stock_Age_Grilla"))
                                             .Texto(Empresa.left(3)).Texto(Servicio).Texto(Fecha), false, true);
    for (int col = 1; col <= griAgencias->MaxCols(); ++col)
        griAgencias->SetColWidth(col, std::max(6.0, griAgencias->MaxTextColWidth(col)));
    return true;
}

ZOLM_VENTANA(frmServicioStock)

#include "moc_frmServicioStock.cpp"
