/*
 * Loads a company's buses into a grid, lets the user stamp new values on the selected rows, and
 * sends the stamped rows to the server in one batch. The grid itself holds the pending work:
 * Aplicar writes into the rows and marks them with "1" in the Cambio column, HayCambios looks for
 * that mark, and Aceptar sends the marked rows and then clears it. Cells are reached through
 * m_col, which Buscar fills by looking up the headings after a load, so until a search has run
 * Texto answers empty and Poner does nothing. Imprimir shares only the limit with the search and
 * does not read the grid.
 */
#include "frmUnidadesTacografoVto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmUnidadesTacografoVtoInterno {

// The order must be that of the Columna enum, because Buscar stores the position of
// kEncabezados[c] in m_col[c]. Index 6, for instance, is "Cambio" here and Cambio in the enum. A
// heading added or moved in one list alone would make the form read and write the wrong column.
const char* const kEncabezados[] = {"Interno", "Dominio", "Taco. Marca", "Taco. Nro.", "Vencimiento", "Chasis",
                                    "Cambio",  "Usuario", "Fecha",       "Emp Legajo", "Legajo",      "Apellido"};
// Aceptar parses the expiry of a marked row with this pattern, so the text Aplicar builds for that
// cell has to keep the same shape: day, month, four-digit year, a blank, and a 24-hour time.
const QString kFormatoFila = QStringLiteral("dd/MM/yyyy HH:mm");

} // namespace frmUnidadesTacografoVtoInterno
} // namespace

// Creates the controls, places them in layouts and only then connects the events. No data is read
// here, since Empresa is a property the caller sets on the built object; Form_Load is where it is
// used.
frmUnidadesTacografoVto::frmUnidadesTacografoVto(QWidget* padre)
    : Ventana(padre, QStringLiteral("Vencimiento Tarjetas Tacógrafo"))
{
    auto* fraHasta = Control<QGroupBox>("fraHasta");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    fpHoraHasta = Control<fpDateTime>("fpHoraHasta");
    fpHoraHasta->SetFormato(QStringLiteral("HH:mm"));
    fpHoraHasta->setMaximumWidth(56);
    fpFechaHasta->setMaximumWidth(100);
    auto* lblHasta = Control<QLabel>("lblHasta", QStringLiteral("&Hasta"));
    // The buddy gives the label's Alt+H shortcut somewhere to go: the label cannot take the focus,
    // so it passes it to the date box.
    lblHasta->setBuddy(fpFechaHasta);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    auto* hasta = new QHBoxLayout(fraHasta);
    hasta->addWidget(lblHasta);
    hasta->addWidget(fpFechaHasta);
    hasta->addWidget(fpHoraHasta);
    hasta->addStretch();
    hasta->addWidget(cmdBuscar);

    grdUnidades = Control<vaSpread>("grdUnidades");
    // The grid starts with no rows and no columns, which leaves HayCambios nothing to find before
    // the first search.
    grdUnidades->SetMaxRows(0);
    grdUnidades->SetMaxCols(0);
    lblItems = Control<QLabel>("lblItems");
    auto* lblTituloBusqueda = Control<QLabel>("lblTituloBusqueda", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");

    auto* fraVencimiento = Control<QGroupBox>("fraVencimiento", QStringLiteral("Nuevo Vencimiento"));
    fpVencimientoFecha = Control<fpDateTime>("fpVencimientoFecha");
    fpVencimientoFecha->setMaximumWidth(100);
    fpVencimientoHora = Control<fpDateTime>("fpVencimientoHora");
    fpVencimientoHora->SetFormato(QStringLiteral("HH:mm"));
    fpVencimientoHora->setMaximumWidth(56);
    auto* vencimiento = new QHBoxLayout(fraVencimiento);
    vencimiento->addWidget(fpVencimientoFecha);
    vencimiento->addWidget(fpVencimientoHora);

    auto* fraCambio = Control<QGroupBox>("fraCambio", QStringLiteral("Cambio realizado por:"));
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(22);
    cmbEmpresa->setToolTip(QStringLiteral("CTRL-S para la selección de empresas"));
    cmbPersonal = Control<CuadroCombo>("cmbPersonal");
    cmbPersonal->setMinimumContentsLength(30);
    cmbPersonal->setToolTip(QStringLiteral("CTRL-S para la selección del legajo"));
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("&Empresa"));
    lblEmpresa->setBuddy(cmbEmpresa);
    auto* lblPersonal = Control<QLabel>("lblPersonal", QStringLiteral("&Legajo"));
    lblPersonal->setBuddy(cmbPersonal);
    cmdSeleccionarEmpresas = Control<QPushButton>("cmdSeleccionarEmpresas");
    cmdSeleccionarPersonal = Control<QPushButton>("cmdSeleccionarPersonal");
    auto* cambio = new QGridLayout(fraCambio);
    cambio->addWidget(lblEmpresa, 0, 0);
    cambio->addWidget(cmbEmpresa, 0, 1);
    cambio->addWidget(cmdSeleccionarEmpresas, 0, 2);
    cambio->addWidget(lblPersonal, 1, 0);
    cambio->addWidget(cmbPersonal, 1, 1);
    cambio->addWidget(cmdSeleccionarPersonal, 1, 2);

    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    cmdAplicar->setToolTip(QStringLiteral("Aplica fecha de vencimiento a la selección"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));

    auto* pieGrilla = new QHBoxLayout;
    pieGrilla->addWidget(lblTituloBusqueda);
    pieGrilla->addWidget(lblBusqueda, 1);
    pieGrilla->addWidget(lblItems);
    auto* nuevo = new QHBoxLayout;
    nuevo->addWidget(fraVencimiento);
    nuevo->addWidget(fraCambio, 1);
    nuevo->addWidget(cmdAplicar, 0, Qt::AlignBottom);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdImprimir);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fraHasta);
    todo->addWidget(grdUnidades, 1);
    todo->addLayout(pieGrilla);
    todo->addLayout(nuevo);
    todo->addLayout(botones);
    // The size is given in twips, 1440 to the inch, so 17500 by 8000 is roughly 12.2 by 5.6
    // inches, converted for the screen this window is on.
    resize(FuncionesVarias::TwipsAPixeles(17500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(8000, this, Qt::Vertical));

    connect(cmdBuscar, &QPushButton::clicked, this, &frmUnidadesTacografoVto::Buscar);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmUnidadesTacografoVto::Aplicar);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmUnidadesTacografoVto::Aceptar);
    // Cancelar goes through the ordinary close, the same way out as the window's own close button,
    // so both meet the same handling of unsaved changes.
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmUnidadesTacografoVto::Imprimir);
    // The rows' new expiries are the work; the limit and the new values choose and fill them.
    Opciones.AlSalirConCambios = SinAceptar();
    NoSonCambios({this});

    // Validation works on the combo itself, and the blocker keeps whatever it changes there from
    // raising editTextChanged again and re-entering this handler. The staff list is left alone
    // while the user types; it is reloaded when a company is picked or the combo is left.
    connect(cmbEmpresa, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    });
    connect(cmbEmpresa, qOverload<int>(&QComboBox::activated), this, [this] {
        bool valida = false;
        {
            // The inner braces end the blocking as soon as the code is validated, so the staff
            // load below runs with the combo's signals working again.
            const QSignalBlocker bloqueo(cmbEmpresa);
            valida = FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
        }
        if (valida)
            CargarPersonalSiCambio();
    });
    // Leaving the combo with a text that is not a valid code empties it. The staff list is not
    // reloaded in that case, so it still belongs to the company noted in m_empresaPersonal.
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, [this] {
        bool valida = false;
        {
            const QSignalBlocker bloqueo(cmbEmpresa);
            valida = FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
            if (!valida)
                cmbEmpresa->setEditText(QString());
        }
        if (valida)
            CargarPersonalSiCambio();
    });
    connect(cmbPersonal, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbPersonal);
        FuncionesVarias::ComboValidarCodigo(cmbPersonal);
    });
    // The same rule as for the company, but no other list depends on the person, so an invalid
    // text is cleared and nothing else follows.
    connect(cmbPersonal, &CuadroCombo::LostFocus, this, [this] {
        const QSignalBlocker bloqueo(cmbPersonal);
        if (!FuncionesVarias::ComboValidarCodigo(cmbPersonal))
            cmbPersonal->setEditText(QString());
    });
    // The pickers (the list without pictures); the choice goes in without the combo's events.
    const std::tuple<CuadroCombo*, QPushButton*, QString, QString> pickers[] = {
        {cmbEmpresa, cmdSeleccionarEmpresas, QStringLiteral("Empresas"),
         QStringLiteral("Selección de empresas (CTRL-S sobre el combo)")},
        {cmbPersonal, cmdSeleccionarPersonal, QStringLiteral("Personal"),
         QStringLiteral("Selección del legajo (CTRL-S sobre el combo)")}};
    for (const auto& [combo, boton, titulo, ayuda] : pickers)
        ComboBusqueda::Unir(combo, boton,
                            {.Titulo = titulo,
                             .ModoGrafico = false,
                             .AyudaBoton = ayuda,
                             .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                             .ElegirEnSilencio = true});
    // A choice made in the picker is silent and does not raise the combo's activated signal, so
    // this connection is what brings the staff list up to date. An empty choice changes nothing.
    connect(ComboBusqueda::De(cmbEmpresa), &ComboBusqueda::Elegido, this, [this](const QString& elegido) {
        if (!elegido.isEmpty())
            CargarPersonalSiCambio();
    });

    m_busqueda.Enlazar(grdUnidades);
}

// Fills the combos and the default dates each time the form is loaded. The grid stays empty until
// the user presses Buscar.
bool frmUnidadesTacografoVto::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    setWindowTitle(QStringLiteral("Vencimiento Tarjetas Tacógrafo") + QStringLiteral(" - ") + Empresa);
    bool valida = false;
    {
        // With signals blocked, filling the list and setting the text do not run the handlers
        // connected in the constructor; the company is validated once, by the explicit call below.
        const QSignalBlocker bloqueo(cmbEmpresa);
        bool sinCache = false;
        // The list is requested with the application's Empresa and Legajo, while the text then
        // placed in the combo is the form's own Empresa property.
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo),
                           cmbEmpresa, sinCache);
        cmbEmpresa->setEditText(Empresa);
        valida = FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    }
    // Without a valid company there is no staff to ask for, and the person combo is left as it is.
    if (valida)
        CargarPersonal();
    grdUnidades->SetMaxRows(0);
    for (fpDateTime* fecha : {fpFechaHasta, fpVencimientoFecha})
        FuncionesVarias::ConfigurarFecha(fecha);
    // The clock is read once, so the date and the time of the default expiry come from the same
    // instant even if midnight passes during the load.
    const QDateTime ahora = RelojSistema::Ahora();
    // The limit defaults to the end of tomorrow and the new expiry to the present time a week
    // ahead. Opened on the 10th at 14:20, the form proposes the 11th at 23:59 as limit and the
    // 17th at 14:20 as expiry.
    fpFechaHasta->SetValue(ahora.date().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    fpHoraHasta->SetValue(QStringLiteral("23:59"));
    fpVencimientoFecha->SetValue(ahora.date().addDays(7).toString(QStringLiteral("dd/MM/yyyy")));
    fpVencimientoHora->SetValue(ahora.time().toString(QStringLiteral("HH:mm")));
    return true;
}

// Reloads the staff of the company now in the combo and notes that company in m_empresaPersonal,
// which is what CargarPersonalSiCambio compares against.
void frmUnidadesTacografoVto::CargarPersonal()
{
    {
        const QSignalBlocker bloqueo(cmbPersonal);
        bool sinCache = false;
        Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Personal_Legajos_Cb")).Texto(cmbEmpresa->currentText()),
                                            cmbPersonal, sinCache);
        // The person chosen before may not belong to the newly loaded company, so the text is
        // cleared along with the old list.
        cmbPersonal->setEditText(QString());
    }
    // The company is validated again before its text is noted, so m_empresaPersonal holds the text
    // as validation leaves it. Noting an earlier form of the text would make the next comparison
    // see a change where there is none.
    const QSignalBlocker bloqueo(cmbEmpresa);
    FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    m_empresaPersonal = cmbEmpresa->currentText();
}

// Picking a company and then leaving the combo both lead here; the comparison keeps the second
// event from loading the same list again.
void frmUnidadesTacografoVto::CargarPersonalSiCambio()
{
    // Leaving the combo as it was keeps the person chosen.
    if (cmbEmpresa->currentText() != m_empresaPersonal)
        CargarPersonal();
}

// A position of 0 or less in m_col means the heading was not found, or that no search has run yet,
// and gives an empty text. Rows count from 1.
QString frmUnidadesTacografoVto::Texto(Columna c, int fila) const
{
    return m_col[c] > 0 ? grdUnidades->GetText(m_col[c], fila) : QString();
}

// Counterpart of Texto: writing to a column the result does not have is ignored, so callers need
// not check which columns came back.
void frmUnidadesTacografoVto::Poner(Columna c, int fila, const QString& texto)
{
    if (m_col[c] > 0)
        grdUnidades->SetText(m_col[c], fila, texto);
}

// Looks at every row, hidden ones included, because a change made before a row was hidden is still
// waiting to be saved.
bool frmUnidadesTacografoVto::HayCambios() const
{
    for (int fila = 1; fila <= grdUnidades->MaxRows(); ++fila)
        if (Texto(Cambio, fila).trimmed() == QLatin1String("1"))
            return true;
    return false;
}

// Builds the text that both the search and the report receive, month first. The 5th of March at
// 08:30 gives 03/05, the year and 08:30; reading it as day first would turn it into the 3rd of
// May.
QString frmUnidadesTacografoVto::Limite()
{
    if (fpFechaHasta->text().trimmed().isEmpty() || fpFechaHasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una fecha válida"));
        fpFechaHasta->SetFecha(QDate());
        return QString();
    }
    // A blank time counts as midnight, so the limit is then the first minute of the chosen day and
    // not its end. For the whole day the time has to read 23:59, as Form_Load proposes.
    const QString hora = fpHoraHasta->Vacio() ? QStringLiteral("00:00") : fpHoraHasta->Hora().toString(QStringLiteral("HH:mm"));
    return fpFechaHasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') + hora;
}

void frmUnidadesTacografoVto::Buscar()
{
    using namespace frmUnidadesTacografoVtoInterno;
    // Unsaved changes exist only in the grid's cells, and the load below replaces them, so the
    // user is asked first. Answering no leaves the grid untouched.
    if (HayCambios()
        && Plataforma::MsgBox(QStringLiteral("Si realiza una búsqueda perderá los últimos cambios realizados.  ¿Desea continuar?"),
                              vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"))
               == vb::vbNo)
        return;
    const QString limite = Limite();
    if (limite.isEmpty())
        return;
    vaSpread* g = grdUnidades;
    // Painting is off while rows, widths and colours change. There is no return between here and
    // SetReDraw(true), and one added there would leave the grid frozen.
    g->SetReDraw(false);
    Aplicacion()->CargarSQL2(
        g, Llamada(QStringLiteral("Unidades_TacografoVto_Buscar")).Texto(Empresa).Texto(limite), false, true, false);
    // The positions are looked up after each load, so the form depends on the headings of the
    // result and not on their order.
    for (int c = 0; c < CantidadColumnas; ++c) {
        QString nombre = QLatin1String(kEncabezados[c]);
        m_col[c] = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    }
    // Widths for the columns worth adjusting; the others keep what the load gave them. If the
    // widest expiry measures 18, the column gets 20, the larger of 16 and 18 + 2; if it measures
    // 12, it stays at 16.
    const std::pair<Columna, double> anchos[] = {{Interno, 10}, {Dominio, 17}, {Marca, 10},     {Numero, 20},
                                                 {Vencimiento, 16}, {Legajo, 8}, {EmpLegajo, 4}, {Apellido, 20}};
    // The expiry is bold: wide enough for its text.
    for (const auto& [c, ancho] : anchos)
        if (m_col[c] > 0)
            g->SetColWidth(m_col[c], c == Vencimiento ? std::max(ancho, g->MaxTextColWidth(m_col[c]) + 2) : ancho);
    const int filas = g->MaxRows();
    // The blocks run from row 1 to the last row, so they need at least one. Each also needs both
    // of its edge columns, and it covers whatever columns lie between them.
    if (filas > 0) {
        if (m_col[Interno] > 0 && m_col[Dominio] > 0)
            g->Celdas(m_col[Interno], 1, m_col[Dominio], filas)
                .SetFontBold(true)
                .SetBackColor(palette().color(QPalette::Light));
        if (m_col[Marca] > 0 && m_col[Numero] > 0)
            g->Celdas(m_col[Marca], 1, m_col[Numero], filas).SetForeColor(QColor(0, 0, 255));
        if (m_col[Vencimiento] > 0)
            g->Celdas(m_col[Vencimiento], 1, m_col[Vencimiento], filas).SetFontBold(true).SetForeColor(QColor(255, 0, 0));
    }
    // Extended selection lets the user mark several rows, which Aplicar then stamps in one go.
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    // The search helper is pointed at the grid again after the load and starts on the first column
    // with no text, so a search typed over the former rows does not carry over.
    m_busqueda.SetGrilla(g);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    m_busqueda.SetTextoBusqueda(QString());
    g->SetReDraw(true);
    g->setFocus();
    if (filas > 0) {
        lblItems->setText(QString::number(filas) + QStringLiteral(" Items"));
        // With rows to work on, the focus moves from the grid to the new expiry date; with none it
        // remains on the grid.
        fpVencimientoFecha->setFocus();
    } else {
        lblItems->clear();
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay datos para la consulta solicitada"));
    }
}

// Stamps the new expiry and the staff member on the selected rows. Nothing goes to the server
// here: Aceptar sends the rows later, and a row can be stamped again before that.
void frmUnidadesTacografoVto::Aplicar()
{
    using namespace frmUnidadesTacografoVtoInterno;
    if (fpVencimientoFecha->text().trimmed().isEmpty() || fpVencimientoFecha->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó una fecha válida"));
        return;
    }
    vaSpread* g = grdUnidades;
    if (g->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó ninguna unidad"));
        return;
    }
    // Codes are cut from the combo texts by position: three characters for the company, seven for
    // the staff number, and the surname after the first hyphen. "0001234-APELLIDO" gives 0001234
    // and APELLIDO. With no hyphen the whole text is taken as the surname.
    const QString empresa = cmbEmpresa->currentText().trimmed().left(3);
    const QString personal = cmbPersonal->currentText().trimmed();
    const QString legajo = personal.left(7);
    const qsizetype guion = personal.indexOf(QLatin1Char('-'));
    const QString apellido = (guion >= 0 ? personal.mid(guion + 1) : personal).trimmed();
    // A missing company or staff number is allowed after a yes; the rows are then stamped with
    // those cells blank, and the blanks are what Aceptar sends.
    if ((empresa.isEmpty() || legajo.isEmpty())
        && Plataforma::MsgBox(QStringLiteral("No ingresó la empresa o el legajo, desea continuar de todos modos ? "),
                              vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"))
               == vb::vbNo)
        return;
    m_empresaLegajo = empresa;
    m_legajo = legajo;
    m_apellido = apellido;
    const QString hora =
        fpVencimientoHora->Vacio() ? QStringLiteral("00:00") : fpVencimientoHora->Hora().toString(QStringLiteral("HH:mm"));
    const QString nuevo = fpVencimientoFecha->Fecha().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + hora;
    if (g->SelModeSelCount() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Aplicar"));
        return;
    }
    // Taken once before the loop, so the rows of one application carry the same moment.
    const QString ahora = RelojSistema::Ahora().toString(kFormatoFila);
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        // A selected row that is hidden is passed over, so only rows the user can see are changed.
        if (!g->FilaSeleccionada(fila) || g->RowHidden(fila))
            continue;
        // Of these cells, Aceptar later reads the expiry, the company and the staff number. User,
        // moment and surname are there for the person looking at the grid.
        Poner(Vencimiento, fila, nuevo);
        Poner(Usuario, fila, NEEDED1::UsuarioSesion);
        Poner(Fecha, fila, ahora);
        Poner(EmpLegajo, fila, empresa);
        Poner(Legajo, fila, legajo);
        Poner(Apellido, fila, apellido);
        // This mark is what turns the row into pending work; without it HayCambios and Aceptar
        // would pass over the new values.
        Poner(Cambio, fila, QStringLiteral("1"));
    }
    g->setFocus();
}

void frmUnidadesTacografoVto::Aceptar()
{
    using namespace frmUnidadesTacografoVtoInterno;
    if (!HayCambios()) {
        close();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    // Hidden rows are included on purpose of the mark alone: what counts is whether a row was
    // stamped, not whether it can be seen or is still selected.
    for (int fila = 1; fila <= grdUnidades->MaxRows(); ++fila) {
        if (Texto(Cambio, fila).trimmed() != QLatin1String("1"))
            continue;
        const QString vencimiento = Texto(Vencimiento, fila).trimmed();
        // A marked row without an expiry text has no date to store and adds no call to the batch.
        if (vencimiento.isEmpty())
            continue;
        lote << Llamada(QStringLiteral("Unidades_TacografoVto_Asi2"))
                    .Texto(Empresa)
                    .Texto(Texto(Chasis, fila).trimmed())
                    .FechaHora(QDateTime::fromString(vencimiento, kFormatoFila))
                    .Texto(app.Usuario)
                    .Texto(Texto(EmpLegajo, fila))
                    .Texto(Texto(Legajo, fila));
    }
    // An empty batch is not sent, and control goes on to clear the marks and close.
    if (!lote.Vacio()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        app.ConsultarSQL(lote);
        // The cursor is restored before the result is examined, so the early return below cannot
        // leave the wait cursor on.
        QApplication::restoreOverrideCursor();
        // A batch the server refused is all undone: the changes stay in the rows to be saved again.
        if (app.RetornoEjecucion() == Db::SQL_ERROR)
            return;
    }
    // Saved: no row holds a change any more.
    for (int fila = 1; fila <= grdUnidades->MaxRows(); ++fila)
        Poner(Cambio, fila, QString());
    // The marks are gone by now, so HayCambios answers false and closing does not count as leaving
    // with unsaved changes.
    close();
}

// Prints from the company and the limit alone. The grid is not consulted, so the report needs no
// previous search and unsaved stamps are not passed to it.
void frmUnidadesTacografoVto::Imprimir()
{
    const QString limite = Limite();
    if (limite.isEmpty())
        return;
    Plataforma::ControlReporte* reporte = Unidades::ReporteDe(ObjectoCrystal);
    // The report control comes from the caller through ObjectoCrystal and may hold settings of
    // another report. Clearing has to come first, as it would otherwise undo the assignments
    // below.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Unidades_TacografoVto.Rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    // The month-first limit is turned back into a date so the heading can show it day first, as
    // the user typed it.
    const QDateTime hasta = QDateTime::fromString(limite, QStringLiteral("MM/dd/yyyy HH:mm"));
    // The report receives just the first three characters of Empresa, while the formula below
    // carries the full text for the heading.
    reporte->StoredProcParam[0] = Empresa.left(3);
    reporte->StoredProcParam[1] = limite;
    reporte->Formulas[0] = QStringLiteral("fEmpresa=") + FuncionesVarias::EntreComillas(Empresa);
    reporte->Formulas[1] = QStringLiteral("fBusqueda=")
                         + FuncionesVarias::EntreComillas(QStringLiteral("Unidades con vencimiento de tarjeta de tacógrafo hasta el ")
                                                          + hasta.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    reporte->Formulas[2] =
        QStringLiteral("fFechaHora=") + FuncionesVarias::EntreComillas(RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    reporte->Formulas[3] = QStringLiteral("fUsuario=") + FuncionesVarias::EntreComillas(NEEDED1::UsuarioSesion);
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Starts the report, so it has to stay last: file, parameters, formulas and destination must
    // be in place before it.
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmUnidadesTacografoVto)

#include "moc_frmUnidadesTacografoVto.cpp"
