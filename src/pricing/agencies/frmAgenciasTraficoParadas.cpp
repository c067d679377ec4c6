/*
 * Assigns a traffic office to the stops ticked in a searched list. Buscar turns the company,
 * country and province combos into codes, loads the grid and records in m_col where each column
 * landed; the tick-all box and AplicarAgencia depend on those positions. AplicarAgencia sends one
 * update per ticked stop in a single batch and, if it succeeds, searches again to show the new
 * state. Choosing a company empties the list, and choosing a country reloads the provinces. Ticks
 * not yet applied are pending changes, so steps that would drop them check first whether they may.
 */
#include "frmAgenciasTraficoParadas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/ComboBusqueda.h"
#include "ui/ComboQueRecarga.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmAgenciasTraficoParadasInterno {

// Must keep the order of the Columna enum in the header, because Buscar walks both with the same
// index: entry 6, "Asignado", fills m_col[Asignado]. Adding a column to one list means adding it
// at the same place in the other.
const char* const kEncabezados[] = {"ParadaId", "Parada", "Descripcion", "Pais",
                                    "Partido",  "Provincia", "Asignado", "Agencia"};

// The code of a combo whose text is one of its items (or empty); nothing for another text.
std::optional<QString> CodigoValido(const CuadroCombo* combo)
{
    const QString texto = combo->currentText().trimmed();
    // Blank is told apart from an unknown text: it gives an empty code, not nullopt. Buscar
    // refuses both, while AplicarAgencia accepts a blank agency.
    if (texto.isEmpty())
        return QString();
    const QString codigo = CuadroCombo::CodigoDe(texto);
    if (CuadroCombo::BuscarCodigo(combo, codigo) < 0)
        return std::nullopt;
    return codigo;
}

} // namespace frmAgenciasTraficoParadasInterno
} // namespace

frmAgenciasTraficoParadas::frmAgenciasTraficoParadas(QWidget* padre)
    : Ventana(padre, QStringLiteral("Paradas Agencias de Tráfico"))
{
    auto* fraAgencias = Control<QGroupBox>("fraAgencias", QStringLiteral("Agencias de Tráfico"));
    cmbAgenciasTrafico = Control<CuadroCombo>("cmbAgenciasTrafico");
    cmdSeleccionarAgencias = Control<QPushButton>("cmdSeleccionarAgencias");
    chkMarcarTodo = Control<QCheckBox>("chkMarcarTodo", QStringLiteral("Seleccionar Todas las Paradas"));
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("&Aplicar"));
    auto* fraParadas = Control<QGroupBox>("fraParadas", QStringLiteral("Paradas"));
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbPais = Control<CuadroCombo>("cmbPais");
    cmbProvincia = Control<CuadroCombo>("cmbProvincia");
    cmdSeleccionarEmpresas = Control<QPushButton>("cmdSeleccionarEmpresas");
    cmdSeleccionarPais = Control<QPushButton>("cmdSeleccionarPais");
    cmdSeleccionarProvincia = Control<QPushButton>("cmdSeleccionarProvincia");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    grdParadas = Control<vaSpread>("grdParadas");
    // Until the search the list has no columns: the server's row set brings them.
    grdParadas->SetMaxRows(0);
    grdParadas->SetMaxCols(0);
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    auto* panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    for (CuadroCombo* c : {cmbAgenciasTrafico, cmbEmpresas, cmbPais, cmbProvincia})
        c->setMinimumContentsLength(24);

    namespace F = Formulario;
    F::Poner(fraAgencias, F::Campos({{"Agencia de Traf.", cmbAgenciasTrafico, cmdSeleccionarAgencias},
                                     {"", chkMarcarTodo, F::Control(cmdAplicar).Alinea(Qt::AlignRight)}}));
    F::Poner(fraParadas, F::Campos({{"Empresa", cmbEmpresas, cmdSeleccionarEmpresas},
                                    {"País", cmbPais, cmdSeleccionarPais},
                                    {"Provincia", cmbProvincia, cmdSeleccionarProvincia},
                                    {"", F::Control(cmdBuscar).Alinea(Qt::AlignRight)}}));
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(4));
    F::Poner(this, F::Columna({
                       F::Fila({F::Control(fraAgencias).Estira(1), F::Control(fraParadas).Estira(1)}),
                       panBusqueda,
                       F::Control(grdParadas).Estira(1),
                       F::Botones({}, {cmdSalir}),
                   }));
    resize(980, 600);

    // One row of the table below: a combo, its picker button, the texts shown and how typed text
    // is checked. It lets the four combos be wired by the same loop.
    struct Busqueda {
        CuadroCombo* combo;
        QPushButton* boton;
        const char* titulo;
        const char* ayuda;
        const char* ayudaBoton;
        ComboBusqueda::Validar alEscribir;
    };
    // Only the company is checked with Validar::Codigo; the other three use Opcional, and they are
    // also the ones the loading code leaves blank.
    const Busqueda combos[] = {
        {cmbEmpresas, cmdSeleccionarEmpresas, "Empresa", "CTRL-S para la selección de Empresas",
         "Selección de Empresas (CTRL-S sobre el combo)", ComboBusqueda::Validar::Codigo},
        {cmbPais, cmdSeleccionarPais, "Paises", "CTRL-S para la selección de Paises",
         "Selección de Paises (CTRL-S sobre el combo)", ComboBusqueda::Validar::Opcional},
        {cmbProvincia, cmdSeleccionarProvincia, "Provincias", "CTRL-S para la selección de Provincias",
         "Selección de Provincias (CTRL-S sobre el combo)", ComboBusqueda::Validar::Opcional},
        {cmbAgenciasTrafico, cmdSeleccionarAgencias, "Agencias de Tráfico", "CTRL-S para la selección de Agencias",
         "Selección de Agencias (CTRL-S sobre el combo)", ComboBusqueda::Validar::Opcional},
    };
    for (const Busqueda& b : combos) {
        // The built-in Ctrl+S shortcut is turned off here because the KeyUp connection below opens
        // the picker itself; with both active, one keystroke could ask for it twice.
        ComboBusqueda* busqueda = ComboBusqueda::Unir(b.combo, b.boton,
                                                      {.Titulo = QString::fromUtf8(b.titulo),
                                                       .Ayuda = QString::fromUtf8(b.ayuda),
                                                       .AyudaBoton = QString::fromUtf8(b.ayudaBoton),
                                                       .CtrlS = ComboBusqueda::Atajo::Ninguno,
                                                       .AlEscribir = b.alEscribir,
                                                       .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                                       .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
        // Letting Ctrl go, with no other modifier held, opens the picker (so
        // Ctrl+S does); not at the end of a key the combo's text is edited with (Ctrl+A, Ctrl+C).
        connect(b.combo, &CuadroCombo::KeyUp, busqueda, [busqueda, combo = b.combo](int* codigo, int shift) {
            // Masking out bit 2, Ctrl itself, leaves the other modifiers: a shift of 2 or 0 gives
            // 0 and passes, while 3 gives 1 and is ignored.
            if (*codigo == Plataforma::Tecla::Control && (shift & ~2) == 0 && !Plataforma::CtrlSoltadoTrasTeclaDelCampo(combo))
                busqueda->Seleccionar();
        });
    }
    // Another company drops the stops ticked: asked about first.
    m_empresa = new ComboQueRecarga(this, cmbEmpresas);
    // Any change of the text, typing included, makes the listed stops belong to another company,
    // so they are removed at once. If Permite() says no, the rows and their ticks stay.
    connect(cmbEmpresas, &QComboBox::editTextChanged, this, [this] {
        if (m_empresa->Permite())
            VaciarParadas();
    });
    // A choice from the drop-down and one from the picker arrive through different signals, so
    // both are routed to EmpresaElegida. An empty Elegido means nothing was picked and is ignored.
    connect(cmbEmpresas, qOverload<int>(&QComboBox::activated), this, &frmAgenciasTraficoParadas::EmpresaElegida);
    connect(ComboBusqueda::De(cmbEmpresas), &ComboBusqueda::Elegido, this, [this](const QString& elegido) {
        if (!elegido.isEmpty())
            EmpresaElegida();
    });
    // The country follows the same pattern: either way of choosing it reloads the provinces.
    connect(cmbPais, qOverload<int>(&QComboBox::activated), this, &frmAgenciasTraficoParadas::CargarProvincias);
    connect(ComboBusqueda::De(cmbPais), &ComboBusqueda::Elegido, this, [this](const QString& elegido) {
        if (!elegido.isEmpty())
            CargarProvincias();
    });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmAgenciasTraficoParadas::Buscar);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmAgenciasTraficoParadas::AplicarAgencia);
    // Uses clicked and not toggled on purpose of effect: Buscar unticks this box by code after
    // loading, and toggled would then write 0 over the marks the server has just sent.
    connect(chkMarcarTodo, &QCheckBox::clicked, this, [this](bool marcado) {
        // m_col starts filled with zeros and is set by Buscar, so before the first search there is
        // no column to mark.
        if (m_col[Asignado] < 1)
            return;
        for (int fila = 1; fila <= grdParadas->MaxRows(); ++fila)
            grdParadas->SetText(m_col[Asignado], fila, marcado ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    m_busqueda.Enlazar(grdParadas);
    // The stops ticked for the agency until they are applied; the rest chooses what is listed.
    NoSonCambios({this});
    VigilarCambios({grdParadas, chkMarcarTodo});
}

bool frmAgenciasTraficoParadas::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    {
        // Filling the combos and setting their texts would fire the connections made in the
        // constructor, emptying the list or loading data halfway through. The inner block ends the
        // blocking before EmpresaElegida runs.
        const QSignalBlocker empresas(cmbEmpresas);
        const QSignalBlocker paises(cmbPais);
        app.CargarControlesMR(
            this, Llamada(QStringLiteral("frmAgenciasTraficoParadas_Design")).Texto(app.Empresa).Texto(app.Legajo), true);
        cmbPais->setEditText(QString());
        cmbEmpresas->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    }
    // Called by hand because the signals that normally lead here were blocked while the company
    // was being set.
    EmpresaElegida();
    m_busqueda.SetGrilla(grdParadas);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    return true;
}

void frmAgenciasTraficoParadas::VaciarParadas()
{
    // Removes only the rows. The columns and the positions in m_col stay valid, and AplicarAgencia
    // sees zero rows and reports that there are no stops.
    grdParadas->SetMaxRows(0);
}

void frmAgenciasTraficoParadas::EmpresaElegida()
{
    namespace I = frmAgenciasTraficoParadasInterno;
    // When the change of company is not allowed, the stops, the agency combo and the apply button
    // are all left as they were.
    if (!m_empresa->Permite())
        return;
    VaciarParadas();
    if (I::CodigoValido(cmbProvincia)) {
        CargarAgencias();
        cmdAplicar->setEnabled(true);
    } else {
        // clear() on an editable combo changes its text too; blocking keeps that from reaching the
        // combo's connected handlers.
        const QSignalBlocker bloqueo(cmbAgenciasTrafico);
        cmbAgenciasTrafico->clear();
        cmdAplicar->setEnabled(false);
    }
}

// Reloads the agencies for the text now in the company combo. The combo is left blank afterwards,
// so an agency of the previous company is not carried over to the new one.
void frmAgenciasTraficoParadas::CargarAgencias()
{
    ClsAplicacion& app = *Aplicacion();
    const QSignalBlocker bloqueo(cmbAgenciasTrafico);
    bool enCache = true;
    app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Trafico_Cb2"))
                           .Texto(app.Empresa)
                           .Texto(app.Legajo)
                           .Texto(cmbEmpresas->currentText()),
                       cmbAgenciasTrafico, enCache);
    cmbAgenciasTrafico->setEditText(QString());
}

// Reloads the provinces for the text now in the country combo and leaves the choice blank, because
// the old province may not belong to the new country. Buscar then refuses to run until a province
// is chosen.
void frmAgenciasTraficoParadas::CargarProvincias()
{
    const QSignalBlocker bloqueo(cmbProvincia);
    bool sinCache = false;
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Provincias_Pais_Cb")).Texto(cmbPais->currentText()),
                                 cmbProvincia, sinCache);
    cmbProvincia->setEditText(QString());
}

void frmAgenciasTraficoParadas::Buscar()
{
    namespace I = frmAgenciasTraficoParadasInterno;
    // The order here fixes both which message comes first and the positions in codigos: 0 company,
    // 1 country, 2 province. The query below takes them as 1, 2, 0, so reordering this table means
    // changing those indexes.
    const std::tuple<CuadroCombo*, const char*> pedidos[] = {{cmbEmpresas, "Debe seleccionar una Empresa"},
                                                             {cmbPais, "Debe seleccionar un Pais"},
                                                             {cmbProvincia, "Debe seleccionar una Provincia"}};
    QStringList codigos;
    for (const auto& [combo, mensaje] : pedidos) {
        const std::optional<QString> codigo = I::CodigoValido(combo);
        // Stops at the first combo that is blank or holds an unknown text and puts the focus on
        // it. The grid has not been touched yet.
        if (!codigo || codigo->isEmpty()) {
            FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje));
            combo->setFocus();
            return;
        }
        codigos << *codigo;
    }
    vaSpread* g = grdParadas;
    // Asked only once the three codes are valid, so the user is not made to give up ticks for a
    // search that cannot run. A refusal keeps the list as it is.
    if (!PuedeDescartarCambios())
        return;
    CambiosGuardados();
    Aplicacion()->CargarSQL2(
        g, Llamada(QStringLiteral("Agencias_Trafico_Paradas_Gri")).Texto(codigos[1]).Texto(codigos[2]).Texto(codigos[0]),
        false, true, true);
    // The columns come with the row set, so their positions are looked up again after every load.
    // A header that is not found leaves a value below 1, which later code tests before using the
    // column.
    for (int c = 0; c < CantidadColumnas; ++c) {
        QString nombre = QLatin1String(I::kEncabezados[c]);
        m_col[c] = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    }
    const std::pair<Columna, double> anchos[] = {{Descripcion, 30}, {Provincia, 8}, {Asignado, 8}, {Agencia, 20}};
    // The fixed width is a minimum: with 30 for Descripcion, a longest text of 42 widens the
    // column to 42, while one of 12 leaves it at 30.
    for (const auto& [c, ancho] : anchos)
        if (m_col[c] > 0)
            g->SetColWidth(m_col[c], std::max(ancho, g->MaxTextColWidth(m_col[c])));
    // The range runs from row 1 to the last row, so it needs at least one row as well as the
    // column.
    if (m_col[Asignado] > 0 && g->MaxRows() > 0)
        g->Celdas(m_col[Asignado], 1, m_col[Asignado], g->MaxRows())
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckText(QString())
            .SetTypeCheckCenter(true)
            .SetLock(false);
    g->SetOperationMode(ModoOperacion::Normal);
    g->SetSelectBlockOptions(0);
    chkMarcarTodo->setChecked(false);
}

void frmAgenciasTraficoParadas::AplicarAgencia()
{
    namespace I = frmAgenciasTraficoParadasInterno;
    vaSpread* g = grdParadas;
    if (g->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen Paradas seleccionadas"));
        return;
    }
    const std::optional<QString> agencia = I::CodigoValido(cmbAgenciasTrafico);
    const std::optional<QString> empresa = I::CodigoValido(cmbEmpresas);
    // A blank agency passes and is sent as an empty code; only a text that is not in the list
    // stops here. The company must be both known and filled in.
    if (!agencia || !empresa || empresa->isEmpty()) {
        FuncionesVarias::MostrarMensaje(!agencia ? QStringLiteral("Debe seleccionar una Agencia de Tráfico válida")
                                                 : QStringLiteral("Debe seleccionar una Empresa"));
        return;
    }
    LoteLlamadas lote;
    for (int fila = 1; fila <= g->MaxRows() && m_col[Asignado] > 0; ++fila) {
        if (g->GetText(m_col[Asignado], fila).trimmed() != QLatin1String("1"))
            continue;
        QString parada = g->GetText(m_col[ParadaId], fila);
        // Only trailing spaces are cut, unlike trimmed(): " 12  " becomes " 12", so leading spaces
        // in the identifier reach the server.
        while (!parada.isEmpty() && parada.back().isSpace())
            parada.chop(1);
        lote << Llamada(QStringLiteral("Agencias_Trafico_Empresas_Paradas_Update")).Texto(parada).Texto(*agencia).Texto(*empresa);
    }
    // With no stop ticked there is nothing to send, and the method ends without a message or a new
    // search.
    if (lote.Vacio())
        return;
    // A refused batch is undone whole: the ticks stay for another try.
    ClsAplicacion& app = *Aplicacion();
    app.ConsultarSQL(lote);
    // The result sits in the shared application object, so it is read right after the batch and
    // before Buscar runs another query.
    if (!Db::Exito(app.RetornoEjecucion()))
        return;
    // Must come before Buscar, which checks for pending changes: the ticks just applied would
    // otherwise be treated as changes about to be lost.
    CambiosGuardados();
    Buscar();
}

ZOLM_VENTANA(frmAgenciasTraficoParadas)

#include "moc_frmAgenciasTraficoParadas.cpp"
