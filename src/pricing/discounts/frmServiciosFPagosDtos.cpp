/*
 * Edits the sale days, discounts and payment forms of one service and saves them as a single
 * batch. Design makes one server call that fills the controls and grids, and LeerCalendario then
 * reads that call's remaining results into the calendar. While the user edits, changes to the
 * period go to the calendar, which later returns the marked days. Confirming checks the dates,
 * queues the days and the chosen grid rows, and ends the batch with the call that applies them.
 * The outcome goes back to the calling window as "Exito"; the consult mode shows the same data
 * without editing.
 */
#include "frmServiciosFPagosDtos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "FilasDescuentosFormasPago.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosFPagosDtosInterno {

// The colour name is put into the style sheet in place of %1, so it must be one that Qt style
// sheets understand, such as "blue".
QLabel* Leyenda(const QString& texto, const char* color, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setStyleSheet(QStringLiteral("background-color: white; color: %1; padding: 1px 4px;").arg(QLatin1String(color)));
    return l;
}

} // namespace frmServiciosFPagosDtosInterno
} // namespace

frmServiciosFPagosDtos::frmServiciosFPagosDtos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Formas de Pagos / Promociones / Descuentos"))
{
    namespace I = frmServiciosFPagosDtosInterno;
    fraServicio = Control<QGroupBox>("fraServicio", QStringLiteral("Servicio"));
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtServicio = Control<QLineEdit>("txtServicio");
    txtOrigen = Control<QLineEdit>("txtOrigen");
    txtDestino = Control<QLineEdit>("txtDestino");
    txtCalidad = Control<QLineEdit>("txtCalidad");
    for (QLineEdit* t : {txtEmpresa, txtServicio, txtOrigen, txtDestino, txtCalidad})
        t->setReadOnly(true);
    for (QLineEdit* t : {txtOrigen, txtDestino})
        t->setMinimumWidth(200);
    fraPeriodo = Control<QGroupBox>("fraPeriodo", QStringLiteral("Período"));
    txtDesde = Control<fpDateTime>("txtDesde");
    txtHasta = Control<fpDateTime>("txtHasta");
    FuncionesVarias::ConfigurarFecha(txtDesde);
    FuncionesVarias::ConfigurarFecha(txtHasta);
    txtIgual = Control<QToolButton>("txtIgual", QStringLiteral("="));
    fraGrillas = Control<QGroupBox>("fraGrillas");
    sprDescuentos = Control<vaSpread>("sprDescuentos");
    sprFormasPago = Control<vaSpread>("sprFormasPago");
    // The controls must exist before the calendar object, which is built around them, and before
    // the layouts below place them.
    Cal = CalendarioVentas::Controles::Crear(this);
    m_calendario = new CalendarioVentas(Cal, this);
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdPromocionar = Control<QPushButton>("cmdPromocionar", QStringLiteral("C&onfirmar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    // Hidden until Design finds the consult mode, where it takes the place of Cancelar and
    // Confirmar.
    cmdSalir->hide();

    auto* fraLeyenda = Control<QFrame>("fraLeyenda");
    fraLeyenda->setStyleSheet(QStringLiteral("QFrame#fraLeyenda { background-color: white; }"));
    fraLeyenda->setFrameShape(QFrame::StyledPanel);

    namespace F = Formulario;
    F::Poner(fraServicio, F::Campos({{" Empresa", txtEmpresa, " Servicio", txtServicio},
                                     {" Origen", txtOrigen, " Destino", txtDestino},
                                     {" Calidad", txtCalidad}}));
    QList<F::Elemento> dias{"Días"};
    // The day boxes are used from index 1 to 7, not from 0.
    for (int i = 1; i <= 7; ++i)
        dias << Cal.chkDias[i];
    dias << F::Estirar();
    QList<QList<F::Elemento>> meses{{F::Control(new QLabel(QStringLiteral("Meses"), this)).Ocupa(2)}};
    // Puts the twelve months in two columns of six: row 1 pairs months 1 and 7, row 6 pairs months
    // 6 and 12. The heading above spans both columns.
    for (int m = 1; m <= 6; ++m)
        meses << QList<F::Elemento>{Cal.chkMeses[m], Cal.chkMeses[m + 6]};
    F::Poner(fraPeriodo, F::Columna({
                             F::Fila({" Desde", txtDesde, txtIgual, " Hasta", txtHasta, F::Estirar()}),
                             F::Fila({F::Columna(dias).Alinea(Qt::AlignTop), F::Espacio(24),
                                      F::Campos(meses).Alinea(Qt::AlignTop), F::Estirar()}),
                             Cal.chkTodos,
                         }));
    F::Poner(fraGrillas, F::Columna({" Descuentos", F::Control(sprDescuentos).Estira(1), " Formas de Pago",
                                     F::Control(sprFormasPago).Estira(1)}));
    F::Poner(fraLeyenda, F::Columna({I::Leyenda(QStringLiteral("Hay Servicios"), "blue", fraLeyenda),
                                     I::Leyenda(QStringLiteral("No Hay Servicios"), "black", fraLeyenda),
                                     I::Leyenda(QStringLiteral("Fuera de Período"), "red", fraLeyenda)})
                             .Margenes(2));
    F::Poner(this, F::Columna({
                       F::Fila({F::Columna({fraServicio, fraPeriodo, F::Control(fraGrillas).Estira(1)}),
                                F::Columna({F::Control(Cal.grdCalendario).Estira(1), F::Fila({fraLeyenda, F::Control(Cal.lblFecha).Estira(1)})})})
                           .Estira(1),
                       F::Botones({}, {cmdCancelar, cmdPromocionar, cmdSalir}),
                   }));
    // Leaves room for seven columns of width 4.5, 31.5 in all, plus 40 pixels.
    Cal.grdCalendario->setMinimumWidth(Cal.grdCalendario->PixelesDeAncho(4.5 * 7) + 40);
    resize(900, 730);

    connect(cmdPromocionar, &QPushButton::clicked, this, &frmServiciosFPagosDtos::cmdPromocionar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosFPagosDtos::cmdCancelar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // The days, discounts and payment forms of the promotion.
    VigilarCambios({this});
    connect(m_calendario, &CalendarioVentas::Modificado, this, &frmServiciosFPagosDtos::MarcarCambio);
    // Copies the start date to the end date for a one-day period; if the text changes, the handler
    // on txtHasta passes the new period to the calendar.
    connect(txtIgual, &QToolButton::clicked, this, [this] { txtHasta->setText(txtDesde->text()); });
    connect(txtDesde, &QLineEdit::textChanged, this, [this] { CambioPeriodo(txtDesde); });
    connect(txtHasta, &QLineEdit::textChanged, this, [this] { CambioPeriodo(txtHasta); });
}

// "C", "c" and " C " all mean consult; any other Opcion, an empty one included, opens the window
// for editing.
bool frmServiciosFPagosDtos::Consulta() const { return Opcion.trimmed().compare(QLatin1String("C"), Qt::CaseInsensitive) == 0; }

// The callers rely on fixed positions in this text: month at 0, day at 3, year at 6, and the time
// in the last five characters.
QString frmServiciosFPagosDtos::SalidaMesPrimero() const { return ComunPrecios::SalidaDelLlamador(Fecha); }

// The order matters: the server call fills the grids, the two Preparar methods then work on the
// filled grids, and LeerCalendario takes up the results still pending from that same call. Another
// query placed between the call and LeerCalendario would put those pending results at risk.
bool frmServiciosFPagosDtos::Design()
{
    if (!Cargar())
        return false;
    txtEmpresa->setText(Empresa);
    txtServicio->setText(Servicio);
    txtCalidad->setText(Calidad);
    const QString salida = SalidaMesPrimero();
    // Swaps month and day for the date box: "03/25/2030 14:30" becomes "25/03/2030". The call
    // below still gets the text with the month first.
    txtDesde->setText(salida.mid(3, 2) + QLatin1Char('/') + salida.mid(0, 2) + QLatin1Char('/') + salida.mid(6, 4));
    Aplicacion()->CargarControlesMR(this,
                                    Llamada(QStringLiteral("frmServiciosFPagosDtos_Design")).Texto(Empresa).Texto(Servicio).Texto(salida),
                                    false);
    // Shows long names from their beginning instead of their end.
    for (QLineEdit* t : {txtOrigen, txtDestino})
        t->setCursorPosition(0);
    PrepararDescuentos();
    PrepararFormasPago();
    LeerCalendario();
    const bool consulta = Consulta();
    // From here on one flag decides the mode: consulting disables the period and the grids, makes
    // the calendar read-only and leaves Volver as the only button of the row.
    fraPeriodo->setEnabled(!consulta);
    fraGrillas->setEnabled(!consulta);
    cmdCancelar->setVisible(!consulta);
    cmdPromocionar->setVisible(!consulta);
    cmdSalir->setVisible(consulta);
    m_calendario->SetEditable(!consulta);
    if (!consulta)
        Cal.chkTodos->setChecked(true);
    return true;
}

// Locks the whole grid and then frees Sel, in that order, since the full lock would otherwise
// close Sel again. A grid without columns is left untouched, and one without rows still gets its
// widths.
void frmServiciosFPagosDtos::PrepararDescuentos()
{
    vaSpread* g = sprDescuentos;
    if (g->MaxCols() < 1)
        return;
    g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
    if (const int sel = ComunPrecios::Columna(g, "Sel"); sel > 0 && g->MaxRows() > 0)
        g->Celdas(sel, 1, sel, g->MaxRows()).SetLock(false);
    if (const int c = ComunPrecios::Columna(g, "Descripcion"); c > 0)
        g->SetColWidth(c, std::max(20.0, g->ColWidth(c)));
    if (const int c = ComunPrecios::Columna(g, "Porc"); c > 0)
        g->SetColWidth(c, std::max(6.0, g->ColWidth(c)));
    g->SetOperationMode(ModoOperacion::Normal);
}

// Works like PrepararDescuentos, but also leaves Acum and Desc open for typing, since both are
// sent with a chosen row.
void frmServiciosFPagosDtos::PrepararFormasPago()
{
    vaSpread* g = sprFormasPago;
    if (g->MaxCols() < 1)
        return;
    const int filas = g->MaxRows();
    g->Celdas(1, 1, g->MaxCols(), filas).SetLock(true);
    for (const char* libre : {"Sel", "Acum", "Desc"})
        if (const int c = ComunPrecios::Columna(g, libre); c > 0 && filas > 0)
            g->Celdas(c, 1, c, filas).SetLock(false);
    // These are minimum widths: a Descripcion column of 15 grows to 19.5, one of 24 stays.
    const std::pair<const char*, double> anchos[] = {{"Descripcion", 19.5}, {"Desc", 4.5}, {"Acum", 4.5}, {"Sel", 4.5}};
    for (const auto& [columna, ancho] : anchos)
        if (const int c = ComunPrecios::Columna(g, columna); c > 0)
            g->SetColWidth(c, std::max(ancho, g->ColWidth(c)));
    g->SetOperationMode(ModoOperacion::Normal);
    // Cash keeps the choice the server gave it.
    const int forma = ComunPrecios::Columna(g, "Forma"), sel = ComunPrecios::Columna(g, "Sel");
    // Looks for the first form whose text begins with EFEC in any case, "Efectivo" for instance,
    // and stops there, so a later match keeps its Sel open.
    if (forma > 0 && sel > 0)
        for (int f = 1; f <= filas; ++f)
            if (g->GetText(forma, f).trimmed().startsWith(QLatin1String("EFEC"), Qt::CaseInsensitive)) {
                // Has to come after Sel was unlocked above. The lock bars only editing: if the
                // cell holds "1", the row is still sent on saving.
                g->Celda(sel, f).SetLock(true);
                break;
            }
}

// Reads two results in a fixed order, first the day numbers and then the dates to highlight. The
// second is looked for only if the first was there, so the server has to send them in this order.
void frmServiciosFPagosDtos::LeerCalendario()
{
    ClsAplicacion* app = Aplicacion();
    // The calendar is built from today's date before any days are loaded into it.
    m_calendario->Construir(RelojSistema::Hoy());
    QList<int> dias;
    if (app->HayMasResultados()) {
        // Sentencia::Pendiente stands in for a new statement: the rows come from the result
        // already waiting on the connection.
        if (app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
                dias << app->Campo(1).trimmed().toInt();
        // Called even when no rows came, with an empty list. Text that is not a number goes in as
        // 0, which is what toInt gives on failure.
        m_calendario->CargarServicios(dias);
        if (app->HayMasResultados()) {
            // Only the first ten characters are parsed, which drops a time: "25/03/2030 00:00" is
            // read as 25 March 2030. Text in another format adds an invalid QDate to the list.
            QList<QDate> fechas;
            if (app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
                for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
                    fechas << QDate::fromString(app->Campo(QStringLiteral("Fecha")).trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
            m_calendario->CargarResaltados(fechas);
            app->HayMasResultados(true);
        }
    }
}

// Runs on each change of the text, so half-typed dates are ignored: "25/03/203" has nine
// characters, and "31/02/2030" has ten but is no real date. Only the edited field is checked; the
// other may still be empty, and its date then reaches EvaluarPeriodo invalid.
void frmServiciosFPagosDtos::CambioPeriodo(fpDateTime* campo)
{
    const QString texto = campo->text().trimmed();
    if (texto.size() != 10 || !QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid())
        return;
    auto fecha = [](const fpDateTime* f) { return QDate::fromString(f->text().trimmed(), QStringLiteral("dd/MM/yyyy")); };
    m_calendario->EvaluarPeriodo(fecha(txtDesde), fecha(txtHasta));
}

// Checks go from the single dates to the period and then to the marked days, and each failure
// returns before anything is queued. The batch must keep its order: clear the temporary dates, add
// the days, add the grid rows, apply.
void frmServiciosFPagosDtos::cmdPromocionar_Click()
{
    // The format is strict, so an empty box or an incomplete date gives an invalid QDate and is
    // caught by the tests below.
    const QDate desde = QDate::fromString(txtDesde->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate hasta = QDate::fromString(txtHasta->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!desde.isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar fecha desde"));
        if (txtDesde->isEnabled())
            txtDesde->setFocus();
        return;
    }
    if (!hasta.isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar fecha hasta"));
        if (txtHasta->isEnabled())
            txtHasta->setFocus();
        return;
    }
    // Today itself is accepted; only earlier days are refused.
    if (desde < RelojSistema::Hoy()) {
        Plataforma::MsgBox(QStringLiteral("La Fecha Desde no puede ser anterior a hoy"), vb::vbCritical, QStringLiteral("Atención"), this);
        return;
    }
    // Equal dates pass, so a period of one day is allowed.
    if (hasta < desde) {
        Plataforma::MsgBox(QStringLiteral("La Fecha Desde debe ser menor o igual que la Fecha Hasta"), vb::vbCritical,
                           QStringLiteral("Atención"), this);
        return;
    }
    // The days come from the calendar's marks, not from counting through the period, so a valid
    // period with no day marked is still refused.
    const QList<QDate> dias = m_calendario->Marcadas();
    if (dias.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar al menos un dia del calendario"));
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    // The departure time is the same for all the days: "03/25/2030 14:30" gives "14:30".
    const QString hora = SalidaMesPrimero().right(5);
    LoteLlamadas lote;
    // Goes first so that days left by an earlier attempt are not applied together with these.
    lote << Llamada(QStringLiteral("Servicios_Promociones_Fechas_Limpiar"));
    // Three marked days make three calls. Each date is written month first with the time behind
    // it, so 25 March 2030 at 14:30 is sent as "03/25/2030 14:30".
    for (const QDate& dia : dias)
        lote << Llamada(QStringLiteral("Servicios_Promociones_Fechas_Alta"))
                    .Texto(Empresa)
                    .Texto(Servicio)
                    .Texto(dia.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') + hora);
    FilasDescuentosFormasPago::AgregarDescuentos(lote, sprDescuentos, Empresa);
    FilasDescuentosFormasPago::AgregarFormasPago(lote, sprFormasPago, Empresa);
    // Must be the last call, since it applies the rows queued before it. It is the one created
    // with a return value, which is read below to tell success from refusal.
    lote << Llamada::ConRetorno(QStringLiteral("Servicios_FpagoDto_Modificar2")).Texto(Empresa).Texto(Servicio).Texto(app.Usuario);
    app.ConsultarSQL(lote);
    // A failed batch was reported by the driver and undone: the window stays as it is.
    if (app.RetornoEjecucion() == Db::SQL_ERROR)
        return;
    // Done only when the applying call answered 0.
    if (app.RetornoRecibido() && app.SQLParamOut().trimmed() == QLatin1String("0")) {
        Plataforma::MsgBox(QStringLiteral("Modificación realizada"), vb::vbInformation, QStringLiteral("Información"), this);
        // Set before close(), because closeEvent runs inside it and would otherwise report "Exito"
        // as false over the true set here.
        m_guardado = true;
        FijarExito(true);
        // Clears the change mark before closing, since closeEvent asks PuedeSalir once more.
        CambiosGuardados();
        close();
        return;
    }
    // Reached when the batch ran but the answer was missing or not "0". The window stays open with
    // the user's choices, so the save can be tried again.
    Plataforma::MsgBox(QStringLiteral("Error al Promocionar el Servicio"), vb::vbCritical, windowTitle(), this);
}

// If PuedeSalir refuses, the window stays and the caller's flag is not touched.
void frmServiciosFPagosDtos::cmdCancelar_Click()
{
    if (!PuedeSalir())
        return;
    FijarExito(false);
    close();
}

// Volver, Cancelar, a finished save and the window's own close button all pass through here, so
// this is where a close without saving is reported.
void frmServiciosFPagosDtos::closeEvent(QCloseEvent* e)
{
    // Ignoring the event is what keeps the window open; returning alone would not stop the close.
    if (!PuedeSalir()) {
        e->ignore();
        return;
    }
    // Closing without a save is the cancel; the consult mode leaves the board's flag alone.
    if (!m_guardado && !Consulta())
        FijarExito(false);
    Ventana::closeEvent(e);
}

// Sets "Exito" by name on the calling window, which therefore has to know that name. When there is
// no caller, nothing is done.
void frmServiciosFPagosDtos::FijarExito(bool exito)
{
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", exito);
}

ZOLM_VENTANA(frmServiciosFPagosDtos)

#include "moc_frmServiciosFPagosDtos.cpp"
