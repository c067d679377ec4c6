/*
 * Shows the stored automatic sale settings in grids, one for a single model or two, one above the
 * other, for an outbound model and its return. Empresa, Servicio and the pair properties must be
 * set before Form_Load runs, because it reads them to decide which model goes to which grid.
 * CargarGrilla then queries one model at a time and blanks the middle cells of some rows. Nothing
 * here writes to the database.
 */
#include "frmModelosPVAutomaticaHistorico.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmModelosPVAutomaticaHistorico::frmModelosPVAutomaticaHistorico(QWidget* padre)
    : Ventana(padre, QStringLiteral("Historico de Puesta a la Venta Automatica"))
{
    lblTituloServicio = Control<QLabel>("lblTituloServicio", QStringLiteral("Servicio de Ida:"));
    lblServicio = Control<QLabel>("lblServicio");
    lblTituloServicioVuelta = Control<QLabel>("lblTituloServicioVuelta", QStringLiteral("Servicio de Vuelta:"));
    lblServicioVuelta = Control<QLabel>("lblServicioVuelta");
    EstiloNegrita::Fijar(lblServicio);
    EstiloNegrita::Fijar(lblServicioVuelta);
    grdHistorico = Control<vaSpread>("grdHistorico");
    grdHistoricoVuelta = Control<vaSpread>("grdHistoricoVuelta");
    fraVolver = Control<QGroupBox>("fraVolver");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    for (vaSpread* g : {grdHistorico, grdHistoricoVuelta}) {
        g->SetOperationMode(ModoOperacion::Fila);
        g->setMinimumHeight(150);
    }

    namespace F = Formulario;
    F::Poner(fraVolver, F::Botones({}, {cmdVolver}));
    F::Poner(this, F::Columna({F::Fila({lblTituloServicio, lblServicio, F::Estirar()}), F::Control(grdHistorico).Estira(1),
                               F::Fila({lblTituloServicioVuelta, lblServicioVuelta, F::Estirar()}),
                               F::Control(grdHistoricoVuelta).Estira(1), fraVolver}));
    resize(860, 480);
    connect(cmdVolver, &QPushButton::clicked, this, &Ventana::Descargar);
}

// Servicio is the model the caller stands on and may be either half of a pair; EsIda tells which.
// The upper labels and grid take the outbound, the lower ones the return.
bool frmModelosPVAutomaticaHistorico::Form_Load()
{
    const bool par = EsIdaVuelta;
    for (QWidget* w : {static_cast<QWidget*>(lblTituloServicio), static_cast<QWidget*>(lblServicio),
                       static_cast<QWidget*>(lblTituloServicioVuelta), static_cast<QWidget*>(lblServicioVuelta),
                       static_cast<QWidget*>(grdHistoricoVuelta)})
        w->setVisible(par);
    if (par) {
        lblServicio->setText(EsIda ? Servicio : ServicioVinculado);
        lblServicioVuelta->setText(EsIda ? ServicioVinculado : Servicio);
    } else {
        resize(width(), 420);
    }
    // A single model uses the upper grid whatever EsIda says. In a pair with EsIda false, Servicio
    // is the return and fills the lower grid, and ServicioVinculado then fills the upper one.
    CargarGrilla(!par || EsIda ? grdHistorico : grdHistoricoVuelta, Servicio);
    if (par)
        CargarGrilla(EsIda ? grdHistoricoVuelta : grdHistorico, ServicioVinculado);
    return true;
}

void frmModelosPVAutomaticaHistorico::CargarGrilla(vaSpread* grilla, const QString& modelo)
{
    grilla->SetReDraw(false);
    Aplicacion()->CargarSQL2(grilla, Llamada(QStringLiteral("Modelos_PVAutomatica_Historico_Consulta")).Texto(Empresa).Texto(modelo),
                             false, true, false);
    // The last column to blank. With 8 columns it is 6, so columns 2 to 6 are cleared and 1, 7 and
    // 8 stay; with 3 columns it is 1, and the test for at least 2 leaves the row whole.
    const int ultima = grilla->MaxCols() - 2;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        if (grilla->GetText(1, fila).trimmed() != QLatin1String("1") && ultima >= 2)
            grilla->ClearRange(2, fila, ultima, fila);
    grilla->SetReDraw(true);
}

ZOLM_VENTANA(frmModelosPVAutomaticaHistorico)

#include "moc_frmModelosPVAutomaticaHistorico.cpp"
