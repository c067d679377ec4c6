/*
 * Presents a single grid with a close button and fills it while the window loads. The caller sets
 * the company, the service code and both dates as text beforehand, since the load reads them once.
 * The query and the filling belong to the shared loader of InhabilitacionParadas; here the texts
 * are only turned into dates for it.
 */
#include "frmServiciosInhabilitarPNuevoHistorial.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"
#include "InhabilitacionParadas.h"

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
    NoSonCambios({this});
}

bool frmServiciosInhabilitarPNuevoHistorial::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    // Override cursors stack in Qt, so this one needs its own restore below, after the load.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CargarHistorial();
    QApplication::restoreOverrideCursor();
    return true;
}

void frmServiciosInhabilitarPNuevoHistorial::CargarHistorial()
{
    // Capital MM is the month; mm would be minutes. Day and month need two digits: "05/03" fits
    // the pattern, while "5/3" gives an invalid QDate.
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QDate desde = QDate::fromString(FechaDesde.trimmed(), formato);
    const QDate hasta = QDate::fromString(FechaHasta.trimmed(), formato);
    InhabilitacionParadas::CargarHistorial(*Aplicacion(), grdHistorico, Empresa, Servicio, desde, hasta);
}

ZOLM_VENTANA(frmServiciosInhabilitarPNuevoHistorial)

#include "moc_frmServiciosInhabilitarPNuevoHistorial.cpp"
