#include "frmServiciosInhabilitarPNuevoHistorial.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmServiciosInhabilitarPNuevoHistorial::frmServiciosInhabilitarPNuevoHistorial(QWidget* padre)
    : Ventana(padre, QStringLiteral("Histórico de paradas"))
{
    Opciones.Centrar = false;
    fraPrincipal = Control<QGroupBox>("fraPrincipal");
    grdHistorico = Control<vaSpread>("grdHistorico");
    grdHistorico->SetMaxRows(0);
    grdHistorico->SetMaxCols(0);
    fraContenedor = Control<QWidget>("fraContenedor");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(fraPrincipal, F::Columna({F::Control(grdHistorico).Estira(1)}));
    F::Poner(fraContenedor, F::Botones({}, {cmdVolver}));
    F::Poner(this, F::Columna({F::Control(fraPrincipal).Estira(1), fraContenedor}));
    resize(FuncionesVarias::TwipsAPixeles(13500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(6500, this, Qt::Vertical));

    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

bool frmServiciosInhabilitarPNuevoHistorial::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CargarHistorial();
    QApplication::restoreOverrideCursor();
    return true;
}

void frmServiciosInhabilitarPNuevoHistorial::CargarHistorial()
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QDate desde = QDate::fromString(FechaDesde.trimmed(), formato);
    const QDate hasta = QDate::fromString(FechaHasta.trimmed(), formato);
    const Llamada historial = Llamada(QStringLiteral("Servicios_Paradas_Inhab_Hist2"))
                                  .Texto(Empresa)
                                  .Texto(Servicio)
                                  .FechaHora(QDateTime(desde, QTime(0, 0)))
                                  .FechaHora(QDateTime(hasta, QTime(23, 59)));
    Aplicacion()->CargarSQL(grdHistorico, historial, false, true);
}

ZOLM_VENTANA(frmServiciosInhabilitarPNuevoHistorial)

#include "moc_frmServiciosInhabilitarPNuevoHistorial.cpp"
