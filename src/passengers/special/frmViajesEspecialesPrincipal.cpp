/*
 * Lists the special-trip contracts of a company within a date range and starts the generation of
 * services for the chosen one. The constructor builds the controls and their links, and Form_Load
 * then fills the filter lists and sets the defaults. Consultar checks the filters, loads the grid,
 * and calls BuscarColumnas before FormatearGrilla, because the formatting works with the column
 * indexes kept in m_col. GenerarServicios uses those same indexes to read the chosen row, passes
 * its data to a modal window and, on success, runs Consultar again through Lista.
 */
#include "frmViajesEspecialesPrincipal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "FiltrosContratos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmViajesEspecialesPrincipalInterno {

// Turns the UTF-8 header literal into a QString for the lookup, so BuscarColumnas can pass plain
// literals. FormatearGrilla takes a result below 1 to mean that the grid has no such column.
int Buscar(const vaSpread* g, const char* encabezado)
{
    QString nombre = QString::fromUtf8(encabezado);
    return FuncionesVarias::GrillaBuscarColumna(g, nombre);
}

} // namespace frmViajesEspecialesPrincipalInterno
} // namespace

frmViajesEspecialesPrincipal::frmViajesEspecialesPrincipal(QWidget* padre)
    : Ventana(padre, QStringLiteral("Viajes Especiales"), QStringLiteral("Servicios en Venta"))
{
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cmbCliente = Control<CuadroCombo>("cmbCliente");
    cmdSeleccionarCliente = Control<QPushButton>("cmdSeleccionarCliente");
    cmbContratoTipo = Control<CuadroCombo>("cmbContratoTipo");
    cmdSeleccionarContratoTipo = Control<QPushButton>("cmdSeleccionarContratoTipo");
    for (CuadroCombo* c : {cmbEmpresa, cmbCliente, cmbContratoTipo})
        c->setMinimumContentsLength(24);
    fpContratoNro = Control<fpDoubleSingle>("fpContratoNro");
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    // Builds one picture button of the state legend: flat, without keyboard focus and with no
    // click connected to it here. Its icon has a second use, since FormatearGrilla draws it in the
    // rows of that state; changing the key here changes both places.
    const auto leyenda = [this](const char* nombre, const char* clave) {
        auto* b = Control<QPushButton>(nombre);
        b->setIcon(FiltrosContratos::Imagen(QString::fromLatin1(clave)));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(22, 22);
        return b;
    };
    cmdAutorizado = leyenda("cmdAutorizado", "Autorizado");
    cmdFacturado = leyenda("cmdFacturado", "Facturado");
    cmdGenerado = leyenda("cmdGenerado", "Generado");
    cmdFacturadoGenerado = leyenda("cmdFacturadoGenerado", "FacturadoGenerado");
    chkAutorizado = Control<QCheckBox>("chkAutorizado", QStringLiteral("Mostrar"));
    chkFacturado = Control<QCheckBox>("chkFacturado", QStringLiteral("Mostrar"));
    chkGenerado = Control<QCheckBox>("chkGenerado", QStringLiteral("Mostrar"));
    grContratos = Control<vaSpread>("grContratos");
    // The grid starts with no rows or columns of its own; they arrive with the result of the first
    // search, which is why columns are located by header and not by fixed numbers.
    grContratos->SetMaxRows(0);
    grContratos->SetMaxCols(0);
    grContratos->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdGenerarServicios = Control<QPushButton>("cmdGenerarServicios", QStringLiteral("&Generar"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // ListaCatalogo receives the pointers as they are at this moment, so the grid, the search
    // label and the three buttons have to be created before this statement. Its Capa() is then
    // placed in the layout below.
    Lista = new ListaCatalogo(this, {.Grilla = grContratos,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdGenerarServicios, cmdCopiarAlPortapapeles},
                                     .Volver = cmdVolver,
                                     .Clave = {QStringLiteral("ContratoId")}});

    namespace F = Formulario;
    auto* filtros = new QGroupBox(this);
    F::Poner(filtros, F::Campos({
        {"Empresa: ", cmbEmpresa, cmdSeleccionarEmpresa, "Fecha Alta Desde: ", fpFechaDesde},
        {"Cliente: ", cmbCliente, cmdSeleccionarCliente, "Fecha Alta Hasta: ", fpFechaHasta},
        {"Tipo de Contrato: ", cmbContratoTipo, cmdSeleccionarContratoTipo, "Contrato Nro:", fpContratoNro},
    }));
    auto* estados = new QGroupBox(QStringLiteral("Estados"), this);
    F::Poner(estados, F::Campos({
        {cmdAutorizado, "Autorizado", chkAutorizado},
        {cmdFacturado, "Facturado", chkFacturado},
        {cmdGenerado, "Generado", chkGenerado},
        {cmdFacturadoGenerado, "Facturado y Generado", F::Estirar()},
    }));
    F::Poner(this, F::Columna({F::Fila({F::Control(filtros).Estira(1), estados, F::Columna({cmdBuscar, F::Estirar()})}),
                               Lista->Capa().Estira(1)}));
    resize(1180, 640);

    FiltrosContratos::UnirCombos(cmbEmpresa, cmdSeleccionarEmpresa, cmbCliente, cmdSeleccionarCliente, cmbContratoTipo,
                                 cmdSeleccionarContratoTipo);
    connect(cmdBuscar, &QPushButton::clicked, this, &frmViajesEspecialesPrincipal::Consultar);
    connect(cmdGenerarServicios, &QPushButton::clicked, this, &frmViajesEspecialesPrincipal::GenerarServicios);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grContratos, false); });
    NoSonCambios({this});
}

frmViajesEspecialesPrincipal::~frmViajesEspecialesPrincipal() = default;

// Returns true even when the design query fails: the lists then stay empty, but the company, the
// dates and the state boxes still get their defaults.
bool frmViajesEspecialesPrincipal::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    // The first result set holds the workstation's parameters; the three
    // lists follow.
    if (app.ConsultarSQLMR(false,
                           Llamada(QStringLiteral("frmViajesEspeciales_Design")).Texto(app.Empresa).Texto(app.Legajo).Texto(app.Agencia),
                           false)) {
        // The order of the combos must follow the order of the result sets: company, client,
        // contract type. Swapping two would fill each with the other's list. If a result set is
        // missing, the loop stops and the remaining combos keep no entries.
        for (CuadroCombo* combo : {cmbEmpresa, cmbCliente, cmbContratoTipo}) {
            // Holds back the combo's signals while it is filled and reset, so the handlers tied to
            // it in the constructor do not take the loading for a choice by the user.
            const QSignalBlocker bloqueo(combo);
            if (!app.HayMasResultados())
                break;
            app.ComboCargarSQLMR(combo, Sentencia::Pendiente());
            combo->setCurrentIndex(-1);
        }
        app.HayMasResultados(true);
    }
    // Has to come after the loop above, because setting the index to -1 there would clear a
    // company text written earlier.
    cmbEmpresa->setEditText(app.Empresa);
    FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    FiltrosContratos::ConfigurarNumero(fpContratoNro);
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    // The default period covers today and the 15 days before it, 16 days with both ends counted:
    // on 20 March it runs from 5 to 20 March.
    fpFechaDesde->SetFecha(RelojSistema::Hoy().addDays(-15));
    fpFechaHasta->SetFecha(RelojSistema::Hoy());
    for (QCheckBox* c : {chkAutorizado, chkFacturado, chkGenerado})
        c->setChecked(true);
    BuscarColumnas();
    Lista->PrepararBusqueda(1);
    return true;
}

// Each failed check shows its message and returns before the grid is touched, so the previous rows
// stay on screen. Client, contract type and contract number are not checked here, as only the
// company and the two dates are required.
void frmViajesEspecialesPrincipal::Consultar()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe Seleccionar una empresa"));
        cmbEmpresa->setFocus();
        return;
    }
    const QDate desde = fpFechaDesde->Fecha();
    const QDate hasta = fpFechaHasta->Fecha();
    if (!desde.isValid() || !hasta.isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe Ingresar las Fechas del Período a Consultar"));
        return;
    }
    // Equal dates pass and give a search of a single day, since the call below pairs the first
    // date with 00:00 and the last with 23:59.
    if (desde > hasta) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La Fecha Desde,  Debe Ser Menor Que la Fecha *Hasta* "));
        return;
    }
    // An unticked state is sent as one blank, so each state keeps its own position among the
    // arguments. With only Facturado ticked the three values are " ", "F" and " ".
    const auto interruptor = [](const QCheckBox* c, const char* codigo) {
        return c->isChecked() ? QString::fromLatin1(codigo) : QStringLiteral(" ");
    };
    const Llamada busqueda = Llamada(QStringLiteral("Viajes_Especiales_Contratos_Trafico_Grilla"))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbEmpresa))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbCliente))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbContratoTipo))
                                 .Texto(interruptor(chkAutorizado, "Z"))
                                 .Texto(interruptor(chkFacturado, "F"))
                                 .Texto(interruptor(chkGenerado, "G"))
                                 .Texto(FiltrosContratos::DiaPrimero(desde, QStringLiteral("00:00")))
                                 .Texto(FiltrosContratos::DiaPrimero(hasta, QStringLiteral("23:59")))
                                 .Texto(FiltrosContratos::TextoNumero(fpContratoNro));
    Aplicacion()->CargarSQL(grContratos, busqueda, false, true);
    // Without rows there is nothing to locate or format, so the method ends here. The message can
    // also appear after a successful generation, because GenerarServicios repeats this search.
    if (grContratos->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen datos entre las fechas especificadas."));
        return;
    }
    BuscarColumnas();
    FormatearGrilla();
    clsGrilla& buscador = Lista->Buscador();
    // The search text is emptied before the search runs, so a text typed for the previous rows
    // does not carry over to the new ones.
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    buscador.SetearColumnaBusqueda();
}

void frmViajesEspecialesPrincipal::BuscarColumnas()
{
    namespace I = frmViajesEspecialesPrincipalInterno;
    // The lookup is done once: when ContratoId has been found the indexes are kept for later
    // searches, which relies on the query returning its columns in the same order each time. While
    // it is not found, as with a grid still without columns, the next call tries again.
    if (m_col.ContratoId > 0)
        return;
    const vaSpread* g = grContratos;
    // The values fill m_col by position, not by name. Their order has to match the declaration of
    // its members; a swapped pair would still compile and would read the wrong column.
    m_col = {I::Buscar(g, "ContratoId"),       I::Buscar(g, "Numero"),          I::Buscar(g, "Ref"),
             I::Buscar(g, "Cliente"),          I::Buscar(g, "KmsTotales"),      I::Buscar(g, "Tipo"),
             I::Buscar(g, "Estado"),           I::Buscar(g, "CodigoEstado"),    I::Buscar(g, "Realizado Por"),
             I::Buscar(g, "Realizado Fecha"),  I::Buscar(g, "Autorizado Por"),  I::Buscar(g, "Autorizado Fecha"),
             I::Buscar(g, "EmpresaContrato"),  I::Buscar(g, "Facturado")};
}

// Expects at least one row and the indexes already located, both ensured by Consultar. Redrawing
// is off from the start to the last line, so an early return added in between would leave the grid
// without repainting.
void frmViajesEspecialesPrincipal::FormatearGrilla()
{
    vaSpread* g = grContratos;
    const int filas = g->MaxRows();
    g->SetReDraw(false);
    // The widths are minimums: a longer header or text keeps its room.
    const auto ancho = [g](int col, double minimo) {
        // With a minimum of 10, a widest text of 14 gives 15 and one of 6 leaves 10. A column that
        // was not found is skipped.
        if (col > 0)
            g->SetColWidth(col, qMax(minimo, g->MaxTextColWidth(col) + 1));
    };
    ancho(m_col.Numero, 10);
    ancho(m_col.Ref, 18);
    ancho(m_col.Cliente, 14);
    ancho(m_col.KmsTotales, 9);
    ancho(m_col.Tipo, 8);
    ancho(m_col.Estado, 6);
    ancho(m_col.RealizadoPor, 10);
    ancho(m_col.RealizadoFecha, 12);
    ancho(m_col.AutorizadoPor, 10);
    ancho(m_col.AutorizadoFecha, 12);
    if (m_col.KmsTotales > 0)
        g->Celdas(m_col.KmsTotales, 1, m_col.KmsTotales, filas)
            .SetCellType(TipoCelda::Decimal)
            .SetTypeFloatDecimalPlaces(2)
            .SetTypeFloatMin(0)
            .SetTypeFloatMax(99999999.99)
            .SetTypeHAlign(AlineacionH::Centro);
    // The cells become picture cells here, before the loop below puts a picture in each of them.
    if (m_col.Estado > 0)
        g->Celdas(m_col.Estado, 1, m_col.Estado, filas)
            .SetCellType(TipoCelda::Imagen)
            .SetTypePictCenter(true)
            .SetTypePictStretch(true)
            .SetTypePictMaintainScale(true);
    if (m_col.Numero > 0)
        g->Celdas(m_col.Numero, 1, m_col.Numero, filas)
            .SetBackColor(QColor(240, 240, 240))
            .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
    for (int f = 1; f <= filas && m_col.Estado > 0; ++f) {
        const QString codigo = g->GetText(m_col.CodigoEstado, f).trimmed();
        // The pointer stays null for codes other than Z, F and G, such as the A and N that
        // GenerarServicios refuses, and the cell then gets an empty picture. For G the Facturado
        // column decides: "0" shows the cmdGenerado icon, while other text, an empty one included,
        // shows cmdFacturadoGenerado.
        QPushButton* origen = nullptr;
        if (codigo == QLatin1String("Z"))
            origen = cmdAutorizado;
        else if (codigo == QLatin1String("F"))
            origen = cmdFacturado;
        else if (codigo == QLatin1String("G"))
            origen = g->GetText(m_col.Facturado, f).trimmed() == QLatin1String("0") ? cmdGenerado : cmdFacturadoGenerado;
        g->Celda(m_col.Estado, f).SetTypePictPicture(origen ? origen->icon().pixmap(16, 16) : QPixmap());
    }
    g->Celdas(1, 1, g->MaxCols(), filas).SetLock(true);
    g->SetReDraw(true);
}

void frmViajesEspecialesPrincipal::GenerarServicios()
{
    vaSpread* g = grContratos;
    if (g->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existe Contrato para generar."));
        return;
    }
    const int fila = Lista->FilaElegida();
    if (fila < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    // The values are copied out of the row before the modal window opens, so what follows does not
    // depend on the grid's selection.
    const QString id = g->GetText(m_col.ContratoId, fila).trimmed();
    const QString estado = g->GetText(m_col.CodigoEstado, fila).trimmed();
    const QString numero = g->GetText(m_col.Numero, fila).trimmed();
    const QString empresa = g->GetText(m_col.EmpresaContrato, fila).trimmed();
    // Only A and N are turned away; a row with another code goes on to the generation window.
    if (estado == QLatin1String("A")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El Contrato se encuentra Anulado."));
        return;
    }
    if (estado == QLatin1String("N")) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("El Contrato debe estar al menos Autorizado para poder generar los Servicios."));
        return;
    }
    // The unique_ptr owns the window and destroys it on leaving this method, although it also has
    // this one as parent. If none is created, the method ends without a message.
    std::unique_ptr<Ventana> generar = RegistroVentanas::Crear("frmViajesEspecialesContratoGenerar", this);
    if (!generar)
        return;
    // The properties are set by name before the window is shown. A contract in state G goes with
    // operation "C"; the others, for instance Z or F, go with "A".
    generar->Fijar("ContratoId", id)
        .Fijar("ContratoCodigo", numero)
        .Fijar("Empresa", empresa)
        .Fijar("TipoOperacion", estado == QLatin1String("G") ? QStringLiteral("C") : QStringLiteral("A"));
    Plataforma::MostrarModal(generar.get());
    // The result is read while the window is still loaded, before Descargar; the list is only
    // reloaded when it is true.
    const bool exito = generar->Leer("Exito").toBool();
    generar->Descargar();
    // Read again, the same contract chosen (or none when the filter drops it).
    if (exito)
        Lista->Recargar([this] { Consultar(); });
}

ZOLM_VENTANA(frmViajesEspecialesPrincipal)

#include "moc_frmViajesEspecialesPrincipal.cpp"
