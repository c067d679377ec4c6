/*
 * Shows what the server would reimburse one staff member for a dated service, in fields that are
 * filled but never stored. The caller sets ServEmpresa, ServCodigo and ServFecha and then runs
 * Design, which finds ServId and fills the staff combo; false means there is nothing to simulate.
 * The button runs SimularReintegro, which reads the server's row into Campos, and then
 * TotalizarSimulacion, which adds up what Campos holds. Both queries go through the application's
 * shared result cursor, so the result sets left over are read to the end before the code goes on.
 */
#include "frmReintegrosSimulacion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/RegistroVentanas.h"

frmReintegrosSimulacion::frmReintegrosSimulacion(QWidget* padre)
    : Ventana(padre, QStringLiteral("Simulación de Reintegros")), Campos(this)
{
    Opciones.Centrar = false;
    fraInfo = Control<QGroupBox>("fraInfo");
    lblServEmpresa = Control<QLabel>("lblServEmpresa");
    lblServServicio = Control<QLabel>("lblServServicio");
    lblServFecha = Control<QLabel>("lblServFecha");
    cboConductor1 = Control<CuadroCombo>("cboConductor1");
    cboConductor1->setMinimumWidth(280);
    cmdCerrarVuelta = Control<QPushButton>("cmdCerrarVuelta", QStringLiteral("&Crear Simulación"));
    fraModoCalculo = Control<QGroupBox>("fraModoCalculo", QStringLiteral("Modo de cálculo"));
    optModoCalculoHorarios = Control<QRadioButton>("optModoCalculoHorarios", QStringLiteral("Por horarios"));
    optModoCalculoServicio = Control<QRadioButton>("optModoCalculoServicio", QStringLiteral("Por servicio (plantillas)"));
    // The mode comes from the server: SimularReintegro checks the button the row names, and the
    // user can only read it.
    for (QRadioButton* o : {optModoCalculoHorarios, optModoCalculoServicio})
        o->setEnabled(false);
    for (fpCurrency* f : {Campos.fpAutorizadoAjuste, Campos.fpNoAutorizadoAjuste, Campos.fpTotalAjuste})
        f->setReadOnly(true);
    // The issued totals belong to a saved voucher: the simulation shows its own in the adjustment fields.
    for (fpCurrency* f : {Campos.fpTotal, Campos.fpTotalAutorizado, Campos.fpTotalNoAutorizado})
        f->hide();
    auto* cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    // The rows are the heading, one for each item from 0 to kItems - 1, then the fixed amount and
    // the per-service pay.
    QList<CamposVale::Fila> filas{CamposVale::Encabezado()};
    for (int k = 0; k < CamposVale::kItems; ++k)
        filas << Campos.FilaItem(k);
    filas << Campos.FilaMontoFijo() << Campos.FilaServicio();
    auto* fraOtros = new QWidget(this);
    Campos.fpOtrosDesc->setMinimumWidth(180);
    F::Poner(fraOtros, F::Campos({{"Otros", Campos.fpOtrosDesc}, {F::Elemento(), Campos.fpOtrosImp},
                                  {F::Elemento(), Campos.chkOtrosARendir},
                                  {"Ajuste Autorizado", Campos.fpAutorizadoAjuste},
                                  {"Ajuste No Autoriz.", Campos.fpNoAutorizadoAjuste},
                                  {"Ajuste Total", Campos.fpTotalAjuste}}).Margenes(0));
    F::Poner(Campos.fraCalculos, F::Fila({F::Campos(filas).EstiraColumna(2, 1).EstiraColumna(3, 1).Espaciado(6, 2),
                                          F::Espacio(12), F::Control(fraOtros).Alinea(Qt::AlignTop)}).Margenes(6));
    F::Poner(fraModoCalculo, F::Fila({optModoCalculoHorarios, optModoCalculoServicio}).Margenes(4));
    F::Poner(fraInfo, F::Fila({"Empresa", lblServEmpresa, F::Espacio(16), "Servicio", lblServServicio, F::Espacio(16), "Fecha",
                               lblServFecha, F::Estirar()}).Margenes(4));
    F::Poner(this, F::Columna({
                       fraInfo,
                       F::Fila({"Conductor / Auxiliar", cboConductor1, cmdCerrarVuelta, F::Estirar()}),
                       Campos.fraCalculos,
                       F::Fila({fraModoCalculo, F::Estirar(), cmdVolver}),
                   }).Margenes(6).Espaciado(6));

    // The order matters: the totals are worked out from the fields that SimularReintegro fills.
    connect(cmdCerrarVuelta, &QPushButton::clicked, this, [this] {
        SimularReintegro();
        TotalizarSimulacion();
    });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // A what-if: nothing typed here is ever saved.
    NoSonCambios({this});
}

bool frmReintegrosSimulacion::Form_Load()
{
    setWindowTitle(QStringLiteral("Simulación de Reintegros"));
    FuncionesVarias::CentrarFormulario(this);
    Campos.Configurar();
    lblServEmpresa->setText(ServEmpresa);
    lblServServicio->setText(ServCodigo);
    lblServFecha->setText(ServFecha);
    return true;
}

bool frmReintegrosSimulacion::Design()
{
    Cargar();
    // The board passes the departure as it shows it, day first.
    const std::optional<QDateTime> salida = FuncionesVarias::LeerFechaHoraSalida(ServFecha);
    // A departure that cannot be read stops here, before the server is asked and before the combo
    // is touched.
    if (!salida)
        return false;
    ClsAplicacion& app = *Aplicacion();
    // The answer is read as two result sets: the first carries ServicioId, the second one row per
    // person with Nombre and PersonalId.
    const Llamada diseno =
        Llamada(QStringLiteral("frmReintegrosSimulacion_Design")).Texto(ServEmpresa).Texto(ServCodigo).FechaHora(*salida);
    cboConductor1->clear();
    if (!app.ConsultarSQLMR(false, diseno, false))
        return false;
    ServId = app.Campo(QStringLiteral("ServicioId")).trimmed();
    // With no second result set there is no staff list, so the combo stays empty although ServId
    // is already set.
    if (!app.HayMasResultados())
        return false;
    // Sentencia::Pendiente() stands for the next result set of the call above; no new call is
    // described here.
    app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    for (int f = 0; f < app.cantidad(); ++f) {
        // The name is what the user sees; the id travels as the item's data, and SimularReintegro
        // reads it back from there.
        cboConductor1->addItem(app.Campo(QStringLiteral("Nombre")).trimmed(), app.Campo(QStringLiteral("PersonalId")).trimmed().toInt());
        app.MoveNext();
    }
    // Qt selects the first item added to an empty combo. Clearing that selection makes the user
    // choose, since SimularReintegro refuses index -1.
    cboConductor1->setCurrentIndex(-1);
    // The body is empty because the call in the condition does the work: it steps through the
    // remaining result sets until none is left.
    while (app.HayMasResultados()) {
    }
    return cboConductor1->count() > 0;
}

void frmReintegrosSimulacion::SimularReintegro()
{
    if (cboConductor1->currentIndex() < 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un conductor"), 0);
        cboConductor1->setFocus();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    const Llamada simulacion = Llamada(QStringLiteral("ReintegrosSimulacion"))
                                   .Texto(ServId)
                                   .Texto(QString::number(cboConductor1->currentData().toInt()));
    app.ConsultarSQLMR(false, simulacion, false);
    // Kept now because the loop below moves past this result set, and the message at the end still
    // needs the answer.
    const bool hay = app.cantidad() > 0;
    if (hay) {
        Campos.LeerItems(app);
        // Only "S" means templates; any other value, an empty one included, is shown as
        // timetables.
        const bool plantillas = app.Campo(QStringLiteral("ModoCalculo")) == QLatin1String("S");
        (plantillas ? optModoCalculoServicio : optModoCalculoHorarios)->setChecked(true);
        Campos.MostrarPlantilla(plantillas);
    }
    while (app.HayMasResultados()) {
    }
    // The message waits until the results are drained, so no result set is still pending while it
    // is on screen.
    if (!hay)
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen datos para el reintegro buscado."), 0);
}

void frmReintegrosSimulacion::TotalizarSimulacion()
{
    // Amounts pass as whole ten-thousandths, so nothing is rounded on the way to the fields:
    // 1234.5 travels as 12345000.
    const CalculoReintegro::Totales t = Campos.Totalizar();
    Campos.fpAutorizadoAjuste->SetDiezmilesimos(t.Autorizado.Diezmilesimos());
    Campos.fpNoAutorizadoAjuste->SetDiezmilesimos(t.NoAutorizado.Diezmilesimos());
    Campos.fpTotalAjuste->SetDiezmilesimos(t.Total.Diezmilesimos());
}

ZOLM_VENTANA(frmReintegrosSimulacion)

#include "moc_frmReintegrosSimulacion.cpp"
