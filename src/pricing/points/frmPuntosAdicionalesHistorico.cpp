/*
 * Shows the recorded points changes of one service in a read-only grid. The caller must fill
 * EmpresaServicio, CodigoServicio and Set_ServicioFecha before the window loads, because Form_Load
 * reads them for both the labels and the query.
 */
#include "frmPuntosAdicionalesHistorico.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmPuntosAdicionalesHistorico::frmPuntosAdicionalesHistorico(QWidget* padre)
    : Ventana(padre, QStringLiteral("Puntos Adicionales - Historial"))
{
    LblFecSal = Control<QLabel>("LblFecSal");
    LblSerCod = Control<QLabel>("LblSerCod");
    LblHorSal = Control<QLabel>("LblHorSal");
    for (QLabel* l : {LblFecSal, LblSerCod, LblHorSal}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(80);
    }
    grdHistorial = Control<vaSpread>("grdHistorial");
    grdHistorial->SetOperationMode(ModoOperacion::SoloLectura);
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Fila({"Fecha", LblFecSal, "Servicio", LblSerCod, "Hora", LblHorSal, F::Estirar()}),
                       F::Control(grdHistorial).Estira(1),
                       F::Botones({}, {cmdVolver}),
                   }));
    resize(560, 360);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

bool frmPuntosAdicionalesHistorico::Form_Load()
{
    // The text must be month first with a 24-hour time: "03/07/… 08:30" shows as "07/03/…" and
    // "08:30". simplified() collapses stray spaces that would make the parse fail. If it does
    // fail, the date and hour labels stay blank.
    const QDateTime salida = QDateTime::fromString(Set_ServicioFecha.simplified(), QStringLiteral("MM/dd/yyyy HH:mm"));
    LblFecSal->setText(salida.toString(QStringLiteral("dd/MM/yyyy")));
    LblHorSal->setText(salida.toString(QStringLiteral("HH:mm")));
    LblSerCod->setText(CodigoServicio);
    // The query gets Set_ServicioFecha exactly as received, month first, and not the day-first
    // text of the labels.
    Aplicacion()->CargarSQL2(grdHistorial,
                             Llamada(QStringLiteral("frmPuntosAdicionalesHistorico_Design"))
                                 .Texto(EmpresaServicio)
                                 .Texto(CodigoServicio)
                                 .Texto(Set_ServicioFecha),
                             false, true, true);
    return true;
}

ZOLM_VENTANA(frmPuntosAdicionalesHistorico)

#include "moc_frmPuntosAdicionalesHistorico.cpp"
