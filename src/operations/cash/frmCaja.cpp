/*
 * Shows the cash closings of an agency and user in one grid and the totals of the selected closing
 * in another, and generates preliminary and final closings. The box list, "Todas" and the date
 * filter exclude one another; each ends in CargarCierres with its mode letter, which loads the
 * first row's totals through CargarTotales and FormatearTotales. The constructor builds and
 * connects the controls without loading data; Design then fills them, so Agencia, AgenciaDes and
 * the application object must be set before it. The flag Cargando keeps the date handlers quiet
 * meanwhile, and Salir does the clean-up when the window is left.
 */
#include "frmCaja.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmCajaInterno {

int Columna(const vaSpread* grilla, const char* nombre)
{
    QString n = QLatin1String(nombre);
    return FuncionesVarias::GrillaBuscarColumna(grilla, n);
}

// An amount column shown as the cash windows show money: "$1,234.56".
void ComoImporte(vaSpread* grilla, const char* nombre)
{
    // A missing column or an empty grid is left alone, because the range from row 1 to MaxRows
    // needs at least one row.
    const int c = Columna(grilla, nombre);
    if (c <= 0 || grilla->MaxRows() == 0)
        return;
    grilla->Celdas(c, 1, c, grilla->MaxRows())
        .SetCellType(TipoCelda::Moneda)
        .SetTypeFloatDecimalPlaces(2)
        .SetTypeHAlign(AlineacionH::Derecha);
    // The widths were fitted to the plain numbers; the amounts as shown need a little more.
    grilla->SetColWidth(c, std::max(grilla->ColWidth(c), grilla->MaxTextColWidth(c) + 1));
}

} // namespace frmCajaInterno
} // namespace

frmCaja::frmCaja(QWidget* padre) : Ventana(padre, QStringLiteral("Caja"))
{
    namespace F = Formulario;
    fraCierres = Control<QGroupBox>("fraCierres", QStringLiteral("Cierres Totales de Caja"));
    griCaja = Control<vaSpread>("griCaja");
    griCaja->SetMaxCols(0);
    griCaja->SetMaxRows(0);
    fraTotales = Control<QGroupBox>("fraTotales", QStringLiteral("Totales por Forma de Pago"));
    griCajaEmpresa = Control<vaSpread>("griCajaEmpresa");
    griCajaEmpresa->SetMaxCols(0);
    griCajaEmpresa->SetMaxRows(0);
    txtAgencia = Control<QLineEdit>("txtAgencia");
    txtUsuario = Control<QLineEdit>("txtUsuario");
    for (QLineEdit* t : {txtAgencia, txtUsuario}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setMaximumWidth(140);
    }
    fraBuscar = Control<QGroupBox>("fraBuscar", QStringLiteral("Buscar"));
    cboCaja = Control<CuadroCombo>("cboCaja");
    cboCaja->setMinimumContentsLength(18);
    chkTodas = Control<QCheckBox>("chkTodas", QStringLiteral("Todas"));
    optFecha = Control<QCheckBox>("optFecha", QStringLiteral("Por Fecha"));
    txtDesde = Control<fpDateTime>("txtDesde");
    txtHasta = Control<fpDateTime>("txtHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setFixedWidth(26);
    cmdPreliminar = Control<QPushButton>("cmdPreliminar", QStringLiteral("&Preliminar"));
    cmdNuevo = Control<QPushButton>("cmdNuevo", QStringLiteral("&Nuevo"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    fraImpresion = Control<QGroupBox>("fraImpresion", QStringLiteral("Impresion"));
    chkImprimePorEmpresa = Control<QCheckBox>("chkImprimePorEmpresa", QStringLiteral("Impresión agrupado por &empresa"));
    chkHojaNueva = Control<QCheckBox>("chkHojaNueva", QStringLiteral("Ho&ja nueva por empresa"));
    chkResumen = Control<QCheckBox>("chkResumen", QStringLiteral("Incluir &resumen"));
    chkTarifa = Control<QCheckBox>("chkTarifa", QStringLiteral("&Mostrar Origen, Destino y Tarifa"));
    chkOrdenUsuario = Control<QCheckBox>("chkOrdenUsuario", QStringLiteral("&Ordenado por numeración usuario"));
    chkHojaSeparadas = Control<QCheckBox>("chkHojaSeparadas", QStringLiteral("Separadas por páginas"));
    chkResumenDetalle = Control<QCheckBox>("chkResumenDetalle", QStringLiteral("Detalle"));
    for (QCheckBox* c : {chkHojaNueva, chkResumen, chkOrdenUsuario, chkHojaSeparadas, chkResumenDetalle})
        c->setEnabled(false);

    F::Poner(this, F::Columna({
        F::Fila({F::Campos({{QStringLiteral("Agencia"), txtAgencia}, {QStringLiteral(" Usuario"), txtUsuario}}),
                 F::Marco(fraBuscar, F::Campos({{QStringLiteral(" Caja"), cboCaja, chkTodas, optFecha},
                                                {QStringLiteral(" Desde"), txtDesde, cmdIgual, QStringLiteral(" Hasta"), txtHasta}})),
                 F::Estirar()}),
        F::Marco(fraCierres, F::Control(griCaja)).Estira(3),
        F::Fila({F::Marco(fraTotales, F::Control(griCajaEmpresa)).Estira(1),
                 F::Marco(fraImpresion, F::Columna({chkImprimePorEmpresa, chkHojaNueva, chkResumen, chkTarifa,
                                                    chkOrdenUsuario,
                                                    F::Fila({F::Espacio(16), chkHojaSeparadas, chkResumenDetalle}),
                                                    F::Estirar()}))})
            .Estira(2),
        F::Botones({cmdPreliminar, cmdNuevo, cmdImprimir}, {cmdVolver}),
    }));
    resize(1000, 640);

    // The activated signal of a QComboBox comes from the user's choice, so code that selects an
    // entry, as CargarDiseno does, calls cboCaja_Elegir itself.
    connect(cboCaja, &QComboBox::activated, this, [this] { cboCaja_Elegir(); });
    // Enter (13) takes the typed text as a choice. Any other key is replaced through the pointer
    // by what TeclaMayuscula returns for it.
    connect(cboCaja, &CuadroCombo::KeyPress, this, [this](int* codigo) {
        if (*codigo == 13)
            cboCaja_Elegir();
        else
            *codigo = NEEDED1::TeclaMayuscula(*codigo);
    });
    // A text that fails the check is cleared and the focus comes back, so the window does not go
    // on with a box that is not in the list.
    connect(cboCaja, &CuadroCombo::LostFocus, this, [this] {
        if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cboCaja)) {
            Plataforma::MsgBox(QStringLiteral("Debe seleccionar una caja de la lista"), vb::vbOKOnly, QString(), this);
            cboCaja->SetText(QString());
            cboCaja->setFocus();
        }
    });
    // The toggled signal also fires when code changes the tick. Reacting to a set tick alone lets
    // the filters untick each other without starting another load.
    connect(chkTodas, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada)
            ChkTodas_Marcada();
    });
    connect(optFecha, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada)
            OptFecha_Marcada();
    });
    for (fpDateTime* f : {txtDesde, txtHasta})
        connect(f, &QLineEdit::textChanged, this, [this] {
            // Design writes both dates itself; without this guard each write would switch to the
            // date filter and query the database.
            if (Cargando)
                return;
            // Setting a tick that is already set emits no signal, so the reload is called
            // directly. Otherwise ticking the box reaches the same method through toggled.
            if (optFecha->isChecked())
                OptFecha_Marcada();
            else
                optFecha->setChecked(true);
        });
    // Copying the start date changes the text of txtHasta, which triggers the handler above and
    // reloads by date. If both texts are already equal, nothing happens.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { txtHasta->setText(txtDesde->text()); });
    // Moving sideways within a row keeps the same closing, so the totals are queried again just
    // for a different row, and never for a row number below 1.
    connect(griCaja, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            CargarTotales(nuevaFila);
    });
    connect(cmdPreliminar, &QPushButton::clicked, this, &frmCaja::cmdPreliminar_Click);
    connect(cmdNuevo, &QPushButton::clicked, this, &frmCaja::cmdNuevo_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmCaja::cmdImprimir_Click);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    ConectarImpresion();
    NoSonCambios({this});
}

QObject* frmCaja::AplObjeto() const
{
    return m_apl.data();
}

void frmCaja::SetApl(QObject* apl)
{
    // An object of another type, or null, leaves the pointer null, and App() then answers the
    // global application.
    m_apl = qobject_cast<ClsAplicacion*>(apl);
}

ClsAplicacion* frmCaja::App() const
{
    // The QPointer turns null when its object is destroyed, so the fallback also covers an
    // application object that went away after it was set.
    return m_apl ? m_apl.data() : Aplicacion();
}

bool frmCaja::Design()
{
    // The flag has to be up before the dates are written and stays up until the options are
    // restored.
    Cargando = true;
    txtAgencia->setText(AgenciaDes);
    txtUsuario->setText(App()->Usuario);
    const QDate hoy = RelojSistema::Hoy();
    for (fpDateTime* f : {txtDesde, txtHasta}) {
        FuncionesVarias::ConfigurarFecha(f);
        f->SetFecha(hoy);
        // Today is the upper limit of both dates, so no future range can be asked for within the
        // control's limits.
        f->SetRango(QDate(1900, 1, 1), hoy);
    }
    // This comes after the dates on purpose: it may select a box and load its closings, and
    // CargarCierres gives up with empty grids when the dates are not valid.
    CargarDiseno();
    RestaurarConfiguracion();
    Cargando = false;
    return true;
}

void frmCaja::CargarDiseno()
{
    ClsAplicacion* app = App();
    const Llamada diseno =
        Llamada(QStringLiteral("frmCajas_Design")).Texto(app->Empresa).Texto(Agencia).Texto(app->Usuario);
    // The flag changes just when the query brings a row; otherwise it keeps its former value.
    if (app->ConsultarSQLMR(false, diseno, false) && app->cantidad() > 0)
        MuestraComprobanteDev = app->Campo(1) == QLatin1String("1");
    cboCaja->clear();
    // The list of boxes is the second result set of the same call, hence the pending statement
    // instead of a new one.
    if (app->HayMasResultados())
        app->ComboCargarSQLMR(cboCaja, Sentencia::Pendiente());
    app->HayMasResultados(true);
    if (cboCaja->count() > 0) {
        // The last box of the list is chosen and loaded at once. With an empty list the grids are
        // not touched, which matters to callers that need them refreshed.
        cboCaja->SetListIndex(cboCaja->count() - 1);
        cboCaja_Elegir();
    }
}

void frmCaja::cboCaja_Elegir()
{
    // The ticks are removed first; their handlers ignore that, so a single load follows, with mode
    // N.
    chkTodas->setChecked(false);
    optFecha->setChecked(false);
    if (FuncionesVarias::ComboValidarCodigoOpcional(false, cboCaja)) {
        CargarCierres(QStringLiteral("N"));
        cmdImprimir->setEnabled(true);
    } else {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar una caja de la lista"), vb::vbOKOnly, QString(), this);
        cboCaja->setFocus();
        cboCaja->SetText(QString());
    }
}

void frmCaja::ChkTodas_Marcada()
{
    optFecha->setChecked(false);
    // The blank stands for no box: CargarCierres trims the text and sends an empty box to the
    // query.
    cboCaja->SetText(QStringLiteral(" "));
    CargarCierres(QStringLiteral("T"));
    cmdImprimir->setEnabled(true);
}

void frmCaja::OptFecha_Marcada()
{
    // The date filter drops the box and "Todas" before it loads with mode F, so the filters never
    // show as active together.
    cboCaja->SetText(QStringLiteral(" "));
    chkTodas->setChecked(false);
    CargarCierres(QStringLiteral("F"));
}

bool frmCaja::ValidarFechas()
{
    // This runs on every change of a date's text once loading is over, so a half-typed date fails
    // silently. A message appears just for two complete dates in the wrong order; equal dates
    // pass.
    const QString desde = txtDesde->text().trimmed(), hasta = txtHasta->text().trimmed();
    if (desde.isEmpty() || hasta.isEmpty())
        return false;
    const QDate d = QDate::fromString(desde, QStringLiteral("dd/MM/yyyy"));
    const QDate h = QDate::fromString(hasta, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid() || !h.isValid() || d < QDate(1900, 1, 1) || h < QDate(1900, 1, 1))
        return false;
    // The length is checked on the untrimmed text because CargarCierres appends the time to
    // exactly that text; a stray blank would end up in the query.
    if (txtDesde->text().size() != 10 || txtHasta->text().size() != 10)
        return false;
    if (h < d) {
        Plataforma::MostrarMensaje(QStringLiteral("El rango fechas Desde - Hasta  no es el correcto"));
        return false;
    }
    return true;
}

void frmCaja::CargarCierres(const QString& modo)
{
    // Both grids are emptied before the dates are checked, so rows of an earlier filter do not
    // stay beside dates that no longer match them.
    griCaja->SetMaxRows(0);
    griCajaEmpresa->SetMaxRows(0);
    const QString texto = cboCaja->currentText().trimmed();
    // The box code is the first word of the entry: "12 Caja Norte" sends 12.
    const QString caja = texto.isEmpty() ? QString() : texto.section(u' ', 0, 0);
    if (!ValidarFechas())
        return;
    ClsAplicacion* app = App();
    app->CargarSQL(griCaja,
                   Llamada(QStringLiteral("Cajas_Grilla2"))
                       .Texto(Agencia)
                       .Texto(app->Usuario)
                       .Texto(caja)
                       .Texto(QStringLiteral("0"))
                       .Texto(txtDesde->text() + QStringLiteral(" 00:01"))
                       .Texto(txtHasta->text() + QStringLiteral(" 23:59"))
                       .Texto(modo),
                   false, true);
    frmCajaInterno::ComoImporte(griCaja, "Total");
    // The first closing is selected and its totals are loaded explicitly. Without closings the
    // totals grid stays empty, as it was cleared above.
    if (griCaja->MaxRows() > 0) {
        griCaja->SetActiveCell(1, 1);
        CargarTotales(1);
    }
    griCaja->SetColsFrozen(2);
}

void frmCaja::CargarTotales(int fila)
{
    const QString numero = FuncionesVarias::GrillaDatoLeer(griCaja, QStringLiteral("Numero"), fila).value_or(QString());
    // Drawing stays off through the load and is switched on again at the end of FormatearTotales,
    // so the plain figures are not seen before they are formatted.
    griCajaEmpresa->SetReDraw(false);
    CursorEspera espera;
    App()->CargarSQL2(griCajaEmpresa,
                      Llamada(QStringLiteral("Cajas_Arbol3")).Texto(txtAgencia->text()).Texto(App()->Usuario).Texto(numero),
                      false, true, false);
    FormatearTotales();
}

void frmCaja::FormatearTotales()
{
    namespace I = frmCajaInterno;
    vaSpread* g = griCajaEmpresa;
    g->SetReDraw(false);
    // The amounts are formatted before the repeats are blanked below, so the column width is
    // measured on all the totals.
    for (const char* importe : {"Importe", "Total"})
        I::ComoImporte(g, importe);
    const int cForma = I::Columna(g, "Forma"), cTipo = I::Columna(g, "Tipo"), cTotal = I::Columna(g, "Total");
    // Blanks values that repeat an earlier row. The rows Efectivo/A/100, Efectivo/A/100,
    // Efectivo/B/100, Tarjeta/B/50 become Efectivo/A/100, an empty row, B alone, and Tarjeta/B/50.
    // Other columns keep their text. If one of the three columns is missing, nothing is blanked.
    if (cForma > 0 && cTipo > 0 && cTotal > 0) {
        QString p;
        for (int r = 1; r <= g->MaxRows(); ++r) {
            const QString forma = g->GetText(cForma, r);
            // Repeated forms were already blanked by an earlier pass, so a text still standing
            // here marks the start of a group, which gets the grey cell and the line above.
            if (!forma.trimmed().isEmpty() && forma != p) {
                g->Celda(1, r).SetBackColor(QColor(0xE0, 0xE0, 0xE0));
                g->Celdas(1, r, g->MaxCols(), r).SetCellBorder(LadoBorde::Superior, Qt::black, EstiloBorde::Solido);
            }
            const QString q = g->GetText(cTipo, r);
            p = g->GetText(cForma, r);
            // The scan goes down from row r. The same form and type blanks all three cells; the
            // same form with another type keeps the type, so the subgroup stays visible.
            for (int c = r + 1; c <= g->MaxRows(); ++c) {
                const bool mismaForma = g->GetText(cForma, c) == p, mismoTipo = g->GetText(cTipo, c) == q;
                if (mismaForma && mismoTipo) {
                    g->SetText(cForma, c, QString());
                    g->SetText(cTotal, c, QString());
                    g->SetText(cTipo, c, QString());
                } else if (mismaForma) {
                    g->SetText(cTotal, c, QString());
                    g->SetText(cForma, c, QString());
                } else if (!mismoTipo) {
                    // The scan stops at a row that differs in both form and type. One that shares
                    // just the type is left as it is and the scan goes on.
                    break;
                }
            }
        }
    }
    g->SetReDraw(true);
}

void frmCaja::cmdPreliminar_Click()
{
    ClsAplicacion* app = App();
    bool hay = false;
    {
        // The inner block ends the wait cursor before any message is shown.
        CursorEspera espera;
        hay = app->ConsultarSQL(
            Llamada(QStringLiteral("Cajas_Cierre_Generar5")).Texto(Agencia).Texto(app->Usuario).Texto(QStringLiteral("P")));
    }
    if (!hay)
        return;
    const QString codigo = app->Campo(1).trimmed(), texto = app->Campo(2).trimmed();
    // A code above zero ends the action with a message: 1 reads "1 - text", 7 reads "Error 7 -
    // text". Zero, or a text that is no number, counts as success.
    if (codigo.toInt() > 0) {
        Plataforma::MostrarMensaje((codigo == QLatin1String("1") ? QString() : QStringLiteral("Error ")) + codigo
                                   + QStringLiteral(" - ") + texto);
        return;
    }
    cboCaja->SetText(QStringLiteral("-1"));
    chkTodas->setChecked(false);
    optFecha->setChecked(false);
    // Reloads the boxes, which also selects the last one and shows its closings.
    CargarDiseno();
}

void frmCaja::cmdNuevo_Click()
{
    // Anything but Yes leaves without touching the database, closing the question included.
    if (Plataforma::MsgBox(QStringLiteral("¿Está seguro que desea generar un nuevo Cierre de Caja?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;
    ClsAplicacion* app = App();
    // Uses the same procedure as the preliminary closing, with C in place of P. Here every code
    // above zero is reported as an error, 1 included.
    if (!app->ConsultarSQL(Llamada::ConRetorno(QStringLiteral("Cajas_Cierre_Generar5"))
                               .Texto(Agencia)
                               .Texto(app->Usuario)
                               .Texto(QStringLiteral("C"))))
        return;
    if (app->Campo(1).trimmed().toInt() > 0) {
        Plataforma::MostrarMensaje(QStringLiteral("Error ") + app->Campo(1).trimmed() + QStringLiteral(" - ")
                                   + app->Campo(2).trimmed());
        return;
    }
    CargarDiseno();
    // CargarDiseno loads closings just when the list has boxes; this call refreshes the grids for
    // an empty list as well.
    CargarCierres(QStringLiteral("N"));
}

void frmCaja::Salir()
{
    // Every way out leaves as "Volver" does, once.
    if (m_salido)
        return;
    // Set before the question is asked, so a second close or reject that arrives while it is open
    // returns at once. The question and the deletion therefore run a single time per window.
    m_salido = true;
    PreguntarConfiguracion();
    App()->EjecutarSQL(Llamada(QStringLiteral("Cajas_Preliminar_Baja")).Texto(txtAgencia->text()).Texto(App()->Usuario));
}

void frmCaja::closeEvent(QCloseEvent* evento)
{
    // The clean-up goes before the base class's handling because it still reads the window's
    // controls and the application object.
    Salir();
    Ventana::closeEvent(evento);
}

void frmCaja::reject()
{
    // Leaving by reject need not pass through closeEvent, so it calls the clean-up too; the flag
    // in Salir makes it harmless when both run.
    Salir();
    Ventana::reject();
}

ZOLM_VENTANA(frmCaja)

#include "moc_frmCaja.cpp"
