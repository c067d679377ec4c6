/*
 * Runs the cash desk window of one agency: its movements between two dates, the balance, and a
 * sidebar leading to the related windows. Two tables drive the sidebar: one creates hidden buttons
 * whose enabled state stands for a right, the other ties each entry to its right and to the key
 * that opens it. The constructor builds the controls and connections; Form_Load then fills in
 * company, agency and dates and strips the entries without a right. A sidebar click travels from
 * entry name to key to an opener, which hands the window's filters to another window by property
 * name. Empresa, EmpresaNombre and Agencia are the state the search, the printed list and the
 * openers share.
 */
#include "frmTraficoCaja.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Importe.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/BarraLateral.h"
#include "ui/ComboBusqueda.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmTraficoCajaInterno {

// One right, kept as a hidden button that the constructor creates from this row. Boton becomes the
// object name by which Permiso finds it again, and the button's enabled state is the answer.
struct DerechoCaja {
    const char* Boton;
    const char* Titulo;
    const char* Accion;
};
// The names in the first column are repeated as plain strings in kItems and in the openers for
// voucher types and road bodies. Renaming a row here alone makes Permiso return null: a sidebar
// entry then disappears, and those two openers, which use the result directly, need their rows to
// exist.
const DerechoCaja kDerechos[] = {
    {"cmdPermisoTablas", "Tablas", "Tipo Movimiento"},
    {"cmdPermisoIngresos", "Ingresos", "Ingreso Movimiento"},
    {"cmdPermisoListados", "Listados", "Imprimir Listado"},
    {"cmdPermisoCierreCaja", "Cierre de Caja", "Cierre de Caja"},
    {"cmdPermisoMovimientosCaja", "Movimientos de Caja", "Movimientos de Caja"},
    {"cmdPEVMRendicion", "PEVM Rendicion", "PEVM Rendicion"},
    {"cmdPermisoReintegros", "Consulta Reintegros", "Reintegros"},
    {"cmdARendir", "A Rendir", "A Rendir"},
    {"cmdTiposComprobante", "Tipos de Comprobante", "Tipos de Comprobante"},
    {"cmdComprobanteAlta", "Tipos de Comprobante Alta", "Tipos de Comprobante Alta"},
    {"cmdComprobanteMod", "Tipos de Comprobante Mod.", "Tipos de Comprobante Mod."},
    {"cmdComprobanteAnular", "Tipos de Comprobante Anular", "Tipos de Comprobante Anular"},
    {"cmdComprobantesImprimir", "Tipos de Comprobante Imprimir", "Tipos de Comprobante Imprimir"},
    {"cmdComprobanteVinc", "Tipos de Comprobante Vincular", "Tipos de Comprobante Vincular"},
    {"cmdOrganismosViales", "Organismos Viales", "Organismos Viales"},
    {"cmdOrganismosAlta", "Organismos Viales Alta", "Organismos Viales Alta"},
    {"cmdOrganismosMod", "Organismos Viales Mod.", "Organismos Viales Mod."},
    {"cmdOrganismosAnular", "Organismos Viales Anular", "Organismos Viales Anular"},
    {"cmdOrganismosImprimir", "Organismos Viales Imprimir", "Organismos Viales Imprimir"},
};

// One sidebar entry under three identities: Nombre is what the bar reports on a click, Clave is
// what EjecutarClave compares, and Permiso is the button that decides whether the entry stays.
struct ItemBarra {
    const char* Grupo;
    const char* Titulo;
    const char* Nombre;
    const char* Clave;
    const char* Permiso;
    int Icono;
};
// Row order is the order of the entries inside their group. Grupo has to be one of the two names
// the constructor loops over; a row with another group would be added as an item but linked
// nowhere.
const ItemBarra kItems[] = {
    {"Movimientos", "Tablas", "dxTablas", "Tablas", "cmdPermisoTablas", 12},
    {"Movimientos", "Ingreso", "dxIngreso", "Ingreso", "cmdPermisoIngresos", 3},
    {"Movimientos", "Imprimir Listado", "dxImprimirListado", "Imprimir Listado", "cmdPermisoListados", 27},
    {"Movimientos", "Cierre de Caja", "dxCierreCaja", "Cierre de Caja", "cmdPermisoCierreCaja", 40},
    {"Movimientos", "Movimientos de Caja", "dxCajaMovimientos", "Movimientos de Caja", "cmdPermisoMovimientosCaja", 44},
    {"Movimientos", "Rendición PEVM", "dxPEVMRendicion", "PEVM Rendición", "cmdPEVMRendicion", 51},
    {"Reintegros", "Consulta", "dxConsulta", "dxConsulta", "cmdPermisoReintegros", 60},
    {"Reintegros", "A Rendir", "dxARendir", "A Rendir", "cmdARendir", 64},
    {"Reintegros", "Tipos de Comprobantes", "dxComprobantes", "dxComprobantes", "cmdTiposComprobante", 70},
    {"Reintegros", "Organismos Viales", "dxOrganismosViales", "dxOrganismosViales", "cmdOrganismosViales", 75},
};
// Mark left in an item's Dato by the first pass of AplicarPermisosBarra and looked for by the
// second. No other item may carry this value, or it would be removed too.
constexpr int kSinPermiso = 999;

// Wraps the program's report control as a plain QObject pointer, so that it can travel through
// Fijar like the other properties.
QVariant Reporte()
{
    return QVariant::fromValue<QObject*>(FuncionesVarias::ControlReportePrograma());
}

// Shows the window of another area modally and lets it go.
void Abrir(const char* clase, const std::function<void(Ventana&)>& fijar)
{
    // Windows are looked up by class name, so this file needs no header of the window it opens; a
    // misspelt name is not caught by the compiler.
    Ventana* v = RegistroVentanas::Instancia(clase);
    // The properties are set before the window is shown, so that its loading can already use them.
    fijar(*v);
    Plataforma::MostrarModal(v);
    // The pointer must not be used after this. Callers that need to react to the closed window do
    // so after Abrir returns, as AbrirTablas does.
    v->Descargar();
}

} // namespace frmTraficoCajaInterno
} // namespace

// Builds the controls, the layout, the sidebar and the connections, in that order. No data is read
// here; the entries are all added regardless of rights, and Form_Load removes the excess.
frmTraficoCaja::frmTraficoCaja(QWidget* padre) : Ventana(padre, QStringLiteral("Caja"), QStringLiteral("Caja"))
{
    namespace F = Formulario;
    namespace I = frmTraficoCajaInterno;
    fraBotones = Control<QFrame>("fraBotones");
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(24);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(26);
    txtAgenciaCodigo = Control<QLineEdit>("txtAgenciaCodigo");
    txtAgenciaDescripcion = Control<QLineEdit>("txtAgenciaDescripcion");
    // The agency comes from the application and is not a filter the user can change, so both boxes
    // are read-only and skipped by the keyboard.
    for (QLineEdit* t : {txtAgenciaCodigo, txtAgenciaDescripcion}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
    }
    txtAgenciaCodigo->setMaximumWidth(80);
    lblSaldo = Control<QLabel>("lblSaldo");
    lblSaldo->setFrameShape(QFrame::StyledPanel);
    lblSaldo->setMinimumWidth(130);
    lblSaldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EstiloNegrita::Fijar(lblSaldo);
    cmdAgenciaBuscar = Control<QPushButton>("cmdAgenciaBuscar", QStringLiteral("&Buscar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    grdCaja = Control<vaSpread>("grdCaja");
    grdCaja->SetMaxCols(0);
    grdCaja->SetMaxRows(0);
    dxSideBar1 = Control<BarraLateral>("dxSideBar1");
    dxSideBar1->setMinimumWidth(170);
    Frame1 = Control<QGroupBox>("Frame1", QStringLiteral("Permisos"));
    Frame1->hide();
    for (const I::DerechoCaja& d : I::kDerechos) {
        QPushButton* b = Control<QPushButton>(d.Boton, QString::fromUtf8(d.Titulo), QString::fromUtf8(d.Accion));
        // Moving the button into the hidden frame does not put it out of reach: Permiso searches
        // children at every depth.
        b->setParent(Frame1);
        b->hide();
        Permisos << b;
    }

    ComboBusqueda::Unir(cmbEmpresa, cmdSeleccionarEmpresa,
                        {.Titulo = QStringLiteral("Empresa"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                         .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    F::Marco(fraBotones,
             F::Campos({{QStringLiteral("Empresa: "), cmbEmpresa, cmdSeleccionarEmpresa, QStringLiteral("Desde: "),
                         fpFechaDesde, cmdIgual, QStringLiteral("&Hasta"), fpFechaHasta, F::Estirar(), cmdAgenciaBuscar},
                        {QStringLiteral("Agencia: "), txtAgenciaCodigo, F::Espacio(1), QStringLiteral("Nombre: "),
                         F::Control(txtAgenciaDescripcion).Ocupa(4), QStringLiteral("Saldo:"), lblSaldo, cmdVolver}})
                 .Margenes(6, 4, 6, 4));
    F::Poner(this, F::Fila({dxSideBar1, F::Columna({fraBotones, F::Control(grdCaja).Estira(1)}).Estira(1)}));
    resize(1260, 660);

    for (const I::ItemBarra& i : I::kItems)
        dxSideBar1->AgregarItem({QString::fromUtf8(i.Nombre), QString::fromUtf8(i.Titulo), i.Icono, i.Icono, QString(), 0});
    // Each group collects the names of its own rows: Movimientos gets six links and Reintegros
    // four. A new group needs its name in this list as well as in the table.
    for (const char* grupo : {"Movimientos", "Reintegros"}) {
        QStringList enlaces;
        for (const I::ItemBarra& i : I::kItems)
            if (qstrcmp(i.Grupo, grupo) == 0)
                enlaces << QString::fromUtf8(i.Nombre);
        dxSideBar1->AgregarGrupo(QString::fromUtf8(grupo), QString::fromUtf8(grupo), enlaces);
    }
    dxSideBar1->FijarImagenes(ImagenesBarraLateral::Lista(32), ImagenesBarraLateral::Lista(16));
    mnuPopSideBar = new QMenu(this);
    mnuPopSideBar->setObjectName(QStringLiteral("mnuPopSideBar"));
    mnuPopSideBarGrandes = mnuPopSideBar->addAction(QStringLiteral("Iconos Grandes"));
    mnuPopSideBarGrandes->setObjectName(QStringLiteral("mnuPopSideBarGrandes"));
    mnuPopSideBarChicos = mnuPopSideBar->addAction(QStringLiteral("Iconos Pequeños"));
    mnuPopSideBarChicos->setObjectName(QStringLiteral("mnuPopSideBarChicos"));
    for (QAction* a : {mnuPopSideBarGrandes, mnuPopSideBarChicos})
        a->setProperty("HelpContextID", 666);
    connect(mnuPopSideBarGrandes, &QAction::triggered, this, [this] { CambiarTamanoIconos(true); });
    connect(mnuPopSideBarChicos, &QAction::triggered, this, [this] { CambiarTamanoIconos(false); });
    // The signal gives positions relative to the sidebar, while a popup menu wants screen
    // coordinates, hence the mapping.
    connect(dxSideBar1, &BarraLateral::MouseUp, this, [this](int boton, int, int x, int y) {
        if (boton == 2)
            mnuPopSideBar->popup(dxSideBar1->mapToGlobal(QPoint(x, y)));
    });
    // Translates the clicked name to its key: "dxTablas" becomes "Tablas", which opens
    // AbrirTablas. A name missing from the table is passed on unchanged, and EjecutarClave shows
    // it in a message if it does not know it either.
    connect(dxSideBar1, &BarraLateral::ClickItemLink, this, [this](int, int, const QString& item) {
        for (const I::ItemBarra& i : I::kItems)
            if (item == QLatin1String(i.Nombre))
                return EjecutarClave(QString::fromUtf8(i.Clave));
        EjecutarClave(item);
    });

    // Typing a company changes only the text of the box; the two fields that searches and openers
    // read catch up here, when the focus leaves. An emptied box therefore empties Empresa as well.
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, [this] {
        Empresa = cmbEmpresa->currentText().left(3);
        EmpresaNombre = FuncionesVarias::ComboObtenerDescripcion(cmbEmpresa, FuncionesVarias::ComboObtenerCodigo(cmbEmpresa));
    });
    connect(ComboBusqueda::De(cmbEmpresa), &ComboBusqueda::Elegido, this, [this] { SeleccionarEmpresa(); });
    connect(cmdAgenciaBuscar, &QPushButton::clicked, this, &frmTraficoCaja::Consultar);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(grdCaja, &vaSpread::DblClick, this, [this](int, int fila) { AbrirReintegrosMovimiento(fila); });
    NoSonCambios({this});
}

// Disconnecting with this window as receiver also cuts the lambdas above, since they were
// connected with it as their context object. The search for children is recursive, so the menu's
// actions are included.
frmTraficoCaja::~frmTraficoCaja()
{
    // The controls outlive this part of the window: the company box's leave,
    // when the window goes with the focus in it, reaches nothing.
    for (QObject* hijo : findChildren<QObject*>())
        hijo->disconnect(this);
}

// Gives the hidden button of a right, or null when no child button has that name.
QPushButton* frmTraficoCaja::Permiso(const char* nombre) const
{
    return findChild<QPushButton*>(QLatin1String(nombre));
}

// The enabled state of the permission buttons must be settled before this runs: the bar is pruned
// once, and an entry removed here is not put back if a right is granted later.
bool frmTraficoCaja::Form_Load()
{
    CargarDiseno();
    AplicarPermisosBarra();
    return true;
}

// One call brings two results, read in sequence: first the agency's description, then the
// companies for the box. The application's own company is selected only after the list has been
// loaded.
void frmTraficoCaja::CargarDiseno()
{
    ClsAplicacion* app = Aplicacion();
    const Llamada diseno =
        Llamada(QStringLiteral("frmTraficoCaja_Design")).Texto(app->Empresa).Texto(app->Legajo).Texto(app->Agencia);
    // Without a row the description keeps the value it had, and the box below shows that.
    if (app->ConsultarSQLMR(false, diseno, false) && app->cantidad() > 0)
        AgenciaDescripcion = app->Campo(QStringLiteral("DesLarga")).trimmed();
    txtAgenciaDescripcion->setText(AgenciaDescripcion);
    if (app->HayMasResultados())
        app->ComboCargarSQLMR(cmbEmpresa, Sentencia::Pendiente());
    app->HayMasResultados(true);
    Empresa = app->Empresa;
    cmbEmpresa->SetText(app->Empresa);
    FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    txtAgenciaCodigo->setText(app->Agencia);
    Agencia = app->Agencia;
    const QDate hoy = RelojSistema::Hoy();
    for (fpDateTime* f : {fpFechaDesde, fpFechaHasta})
        FuncionesVarias::ConfigurarFecha(f);
    // The opening range is the last fifteen days up to today: on 20 March it runs from 5 March to
    // 20 March.
    fpFechaDesde->SetFecha(hoy.addDays(-15));
    fpFechaHasta->SetFecha(hoy);
}

void frmTraficoCaja::MarcarItemSinPermiso(int indice)
{
    namespace I = frmTraficoCajaInterno;
    // Held by reference on purpose: the mark has to land in the bar's own item, not in a copy.
    BarraLateral::Item& item = dxSideBar1->ItemEn(indice);
    for (const I::ItemBarra& i : I::kItems)
        if (item.Nombre == QLatin1String(i.Nombre)) {
            // A right whose button cannot be found counts as denied, so a mistyped name in the
            // table hides the entry instead of opening it to everybody.
            const QPushButton* boton = Permiso(i.Permiso);
            if (!boton || !boton->isEnabled())
                item.Dato = I::kSinPermiso;
        }
}

// Works in three passes: mark, remove the marked items, then remove the groups left without links.
// The groups come last because only then is it known which ones are empty.
void frmTraficoCaja::AplicarPermisosBarra()
{
    for (int i = 0; i < dxSideBar1->CantidadItems(); ++i)
        MarcarItemSinPermiso(i);
    // Removing an item moves the next one into its place, so the index steps back to look at that
    // position again. With items 3 and 4 marked, removing 3 brings the old 4 to position 3, and
    // the loop visits 3 once more.
    for (int i = 0; i < dxSideBar1->CantidadItems(); ++i)
        if (dxSideBar1->ItemEn(i).Dato == frmTraficoCajaInterno::kSinPermiso)
            dxSideBar1->RemoverItem(i--);
    for (int g = 0; g < dxSideBar1->CantidadGrupos(); ++g)
        if (dxSideBar1->Enlaces(g).isEmpty())
            dxSideBar1->RemoverGrupo(g--);
}

void frmTraficoCaja::CambiarTamanoIconos(bool grandes)
{
    dxSideBar1->EstablecerIconosGrandes(grandes);
}

// Does the same as leaving the box, for a company picked through the search, so the fields are
// current without waiting for the focus to move. The code is the first three characters of the
// text.
void frmTraficoCaja::SeleccionarEmpresa()
{
    Empresa = cmbEmpresa->currentText().left(3);
    EmpresaNombre = FuncionesVarias::ComboObtenerDescripcion(cmbEmpresa, FuncionesVarias::ComboObtenerCodigo(cmbEmpresa));
}

// Checks the filters, then reads two results of one call: the balance first, the movements second.
// Besides the button, AbrirTablas and AbrirIngreso run it after their window closes. Each failed
// check returns with grid and balance already emptied.
void frmTraficoCaja::Consultar()
{
    // A new search never leaves figures of other filters under the new ones.
    grdCaja->SetMaxRows(0);
    lblSaldo->clear();
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe Seleccionar una empresa"));
        cmbEmpresa->setFocus();
        return;
    }
    // The dates are parsed from the text shown, the same text that is later sent to the query. An
    // empty or incomplete date does not fit the format and comes out invalid.
    const QDate desde = QDate::fromString(fpFechaDesde->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate hasta = QDate::fromString(fpFechaHasta->text(), QStringLiteral("dd/MM/yyyy"));
    if (!desde.isValid() || !hasta.isValid()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe Ingresar las Fechas del Período a Consultar"));
        return;
    }
    // Equal dates pass, so a single day can be consulted: 05/03 to 05/03 is accepted, 06/03 to
    // 05/03 is not.
    if (desde > hasta) {
        Plataforma::MostrarMensaje(QStringLiteral("La Fecha Desde,  Debe Ser Menor Que la Fecha *Hasta* "));
        return;
    }
    ClsAplicacion* app = Aplicacion();
    // The company sent is the Empresa field, not the text tested above; the two agree through the
    // handlers of the box.
    const Llamada consulta = Llamada(QStringLiteral("Agencias_Cta_Grilla_Trafico"))
                                 .Texto(Empresa)
                                 .Texto(Agencia)
                                 .Texto(fpFechaDesde->text())
                                 .Texto(fpFechaHasta->text());
    if (app->ConsultarSQLMR(false, consulta, false) && app->cantidad() > 0) {
        // As the grid and the printed receipt show amounts: "-$248,686.75".
        lblSaldo->setText(Importe::LeerO(app->Campo(1)).Mostrado());
    }
    // Without a second result the search ends silently with an empty grid. The message about
    // missing data is only for a result that arrives without rows, and in that case the balance
    // already shown stays.
    if (!app->HayMasResultados())
        return;
    app->CargarSQLMR(grdCaja, false, true, Sentencia::Pendiente(), false);
    app->HayMasResultados(true);
    if (grdCaja->MaxRows() > 0)
        FormatearGrilla();
    else
        Plataforma::MostrarMensaje(QStringLiteral("No existen datos entre las fechas especificadas."));
}

// Expects a loaded grid with at least one row, which Consultar checks first. Columns are found by
// heading, so their position may change, but a renamed heading loses its format.
void frmTraficoCaja::FormatearGrilla()
{
    QString debe = QStringLiteral("Debe"), haber = QStringLiteral("Haber"), saldo = QStringLiteral("Saldo");
    const int cDebe = FuncionesVarias::GrillaBuscarColumna(grdCaja, debe);
    const int cHaber = FuncionesVarias::GrillaBuscarColumna(grdCaja, haber);
    const int cSaldo = FuncionesVarias::GrillaBuscarColumna(grdCaja, saldo);
    const int filas = grdCaja->MaxRows();
    // Redrawing stays off while cells and widths change. An early return added below would have to
    // switch it on again, or the grid would stop repainting.
    grdCaja->SetReDraw(false);
    // Zeros are blanked in debit and credit only; a balance of zero is a figure in its own right
    // and remains visible.
    for (int c : {cDebe, cHaber})
        FuncionesVarias::GrillaBlanquearCeros(grdCaja, c);
    for (int c : {cDebe, cHaber, cSaldo}) {
        if (c <= 0)
            continue;
        // The format comes before the width because it changes the text to be measured. The column
        // only ever grows: a width of 9 with text needing 10 becomes 11, while a width of 14
        // stays.
        grdCaja->Celdas(c, 1, c, filas)
            .SetCellType(TipoCelda::Moneda)
            .SetTypeFloatDecimalPlaces(2)
            .SetTypeHAlign(AlineacionH::Derecha)
            .SetForeColor(QColor(0, 0, 255))
            .SetFontBold(c == cSaldo);
        // The widths were fitted to the plain numbers; the amounts as shown need a little more.
        grdCaja->SetColWidth(c, std::max(grdCaja->ColWidth(c), grdCaja->MaxTextColWidth(c) + 1));
    }
    grdCaja->SetReDraw(true);
}

// Reacts to a double click on the grid, and opens the refunds only for movements whose code is
// exactly "R+". Other rows, or a grid lacking either column, do nothing.
void frmTraficoCaja::AbrirReintegrosMovimiento(int fila)
{
    // Data rows start at 1; anything lower is not a movement.
    if (fila < 1)
        return;
    const auto orden = FuncionesVarias::GrillaDatoLeer(grdCaja, QStringLiteral("Orden"), fila);
    const auto codigo = FuncionesVarias::GrillaDatoLeer(grdCaja, QStringLiteral("Codigo"), fila);
    if (!orden || !codigo || *codigo != QLatin1String("R+"))
        return;
    frmTraficoCajaInterno::Abrir("frmReintegrosPorMovimiento",
                                 [&](Ventana& v) { v.Fijar("Orden", orden->trimmed().toInt()); });
}

// Guards the openers that need a company, and on failure warns and puts the focus in the box. The
// flag decides how blanks count: a text of spaces only is refused with true and accepted with
// false.
bool frmTraficoCaja::EmpresaElegida(bool recortada)
{
    const QString texto = recortada ? cmbEmpresa->currentText().trimmed() : cmbEmpresa->currentText();
    if (!texto.isEmpty())
        return true;
    Plataforma::MostrarMensaje(recortada ? QStringLiteral("Debe Seleccionar una empresa")
                                         : QStringLiteral("Debe seleccionar una empresa"));
    cmbEmpresa->setFocus();
    return false;
}

// The keys must match the Clave column of kItems letter by letter. If only one side is changed,
// the click ends in the last branch, which merely shows the key.
void frmTraficoCaja::EjecutarClave(const QString& clave)
{
    // These keys are plain ASCII and can be compared as Latin-1. The PEVM key has an accented
    // letter, which takes two bytes in UTF-8, so its branch below compares against a
    // QStringLiteral instead.
    if (clave == QLatin1String("dxConsulta"))
        AbrirConsultaReintegros();
    else if (clave == QLatin1String("Tablas"))
        AbrirTablas();
    else if (clave == QLatin1String("Imprimir Listado"))
        ImprimirListado();
    else if (clave == QLatin1String("Ingreso"))
        AbrirIngreso();
    else if (clave == QLatin1String("Cierre de Caja"))
        AbrirCierreCaja();
    else if (clave == QLatin1String("Movimientos de Caja"))
        AbrirMovimientosCaja();
    else if (clave == QLatin1String("A Rendir"))
        AbrirARendir();
    else if (clave == QLatin1String("dxComprobantes"))
        AbrirTiposComprobante();
    else if (clave == QLatin1String("dxOrganismosViales"))
        AbrirOrganismosViales();
    else if (clave == QStringLiteral("PEVM Rendición"))
        AbrirRendicionPEVM();
    else
        Plataforma::MostrarMensaje(clave);
}

// The search runs again after the window closes, so the grid reflects what was changed there. It
// goes through the usual checks, and may therefore show their messages.
void frmTraficoCaja::AbrirTablas()
{
    frmTraficoCajaInterno::Abrir("frmAgenciasMovimientos", [this](Ventana& v) {
        v.Fijar("Empresa", Empresa).Fijar("EmpresaNombre", EmpresaNombre).Fijar("ObjetoCrystal", frmTraficoCajaInterno::Reporte());
    });
    Consultar();
}

void frmTraficoCaja::AbrirIngreso()
{
    frmTraficoCajaInterno::Abrir("frmAgenciasCtaCteAlta", [this](Ventana& v) {
        v.Fijar("Empresa", Empresa).Fijar("EmpresaNombre", EmpresaNombre).Fijar("Agencia", Agencia);
    });
    Consultar();
}

// Prints from the filters, not from the grid, so no earlier search is needed; nor are the filters
// checked here as Consultar does.
void frmTraficoCaja::ImprimirListado()
{
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    if (!reporte)
        return;
    // The same report control is handed to other windows through Reporte, so what a previous
    // report left in it has to go before the new values are set; clearing it later would wipe
    // them.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Agencias_CtaCte_Trafico.rpt"));
    Plataforma::ControlReporte* referencia = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(referencia, true, QString());
    // The same four values, in the same order, as the query in Consultar. The positions matter, as
    // the parameters carry no names.
    reporte->StoredProcParam[0] = Empresa;
    reporte->StoredProcParam[1] = Agencia;
    reporte->StoredProcParam[2] = fpFechaDesde->text();
    reporte->StoredProcParam[3] = fpFechaHasta->text();
    // Each formula is a text made of a name, an equals sign and a quoted value. Comillas does the
    // quoting, so names taken from data must go through it too.
    reporte->Formulas[0] = QStringLiteral("fEmpresa = ") + Llamada::Comillas(QStringLiteral("Empresa: ") + EmpresaNombre);
    reporte->Formulas[1] = QStringLiteral("Agencia = ") + Llamada::Comillas(QStringLiteral("Agencia: ") + AgenciaDescripcion);
    reporte->Formulas[2] = QStringLiteral("fFechaDesde = ") + Llamada::Comillas(fpFechaDesde->text());
    reporte->Formulas[3] = QStringLiteral("fFechaHasta = ") + Llamada::Comillas(fpFechaHasta->text());
    reporte->Formulas[4] = QStringLiteral("Usuario = ") + Llamada::Comillas(QStringLiteral("Usuario: ") + Aplicacion()->Usuario.toLower());
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Has to stay last: it starts the report with the file, parameters and formulas assigned
    // above.
    reporte->SetAction(1);
}

// Does not use Abrir because this window needs its Design call between receiving its properties
// and being shown.
void frmTraficoCaja::AbrirCierreCaja()
{
    Ventana* caja = RegistroVentanas::Instancia("frmCaja");
    caja->Fijar("apl", QVariant::fromValue<QObject*>(Aplicacion()))
        .Fijar("Agencia", Agencia)
        .Fijar("AgenciaDes", Agencia);
    caja->Design();
    Plataforma::MostrarModal(caja);
    caja->Descargar();
}

// Takes the company code straight from the text of the box, so it does not depend on Empresa
// having been refreshed.
void frmTraficoCaja::AbrirMovimientosCaja()
{
    if (!EmpresaElegida(true))
        return;
    frmTraficoCajaInterno::Abrir("frmCajaMovimientos", [this](Ventana& v) {
        v.Fijar("Agencia", Agencia).Fijar("Empresa", cmbEmpresa->currentText().left(3));
    });
}

// The names set here must match the properties that frmPEVMRendicionVentas declares. The service
// fields are not filled, since here the window is opened for a company and not from a particular
// service.
void frmTraficoCaja::AbrirRendicionPEVM()
{
    frmTraficoCajaInterno::Abrir("frmPEVMRendicionVentas", [this](Ventana& v) {
        v.Fijar("Empresa", Empresa).Fijar("EmpresaNombre", EmpresaNombre).Fijar("LlamaVentas", false);
    });
}

void frmTraficoCaja::AbrirConsultaReintegros()
{
    if (!EmpresaElegida(false))
        return;
    frmTraficoCajaInterno::Abrir("frmReintegrosServicio", [this](Ventana& v) {
        v.Fijar("TipoConsulta", 2)
            .Fijar("ServicioEmpresa", Empresa)
            .Fijar("Agencia", txtAgenciaCodigo->text())
            .Fijar("ObjetoCrystal", frmTraficoCajaInterno::Reporte());
    });
}

// Like the cash movements, it refuses a blank company and reads the code from the box itself.
void frmTraficoCaja::AbrirARendir()
{
    if (!EmpresaElegida(true))
        return;
    frmTraficoCajaInterno::Abrir("frmRendicionesPendientesPersonal",
                                 [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText().left(3)); });
}

// The right to open this window is the sidebar entry's; the five finer ones are read from their
// hidden buttons at each opening and passed as flags for the window to apply.
void frmTraficoCaja::AbrirTiposComprobante()
{
    frmTraficoCajaInterno::Abrir("frmRendicionDeReintegrosComprobantesTipos", [this](Ventana& v) {
        v.Fijar("PermisoAlta", Permiso("cmdComprobanteAlta")->isEnabled())
            .Fijar("PermisoMod", Permiso("cmdComprobanteMod")->isEnabled())
            .Fijar("PermisoAnu", Permiso("cmdComprobanteAnular")->isEnabled())
            .Fijar("PermisoImp", Permiso("cmdComprobantesImprimir")->isEnabled())
            .Fijar("PermisoVincular", Permiso("cmdComprobanteVinc")->isEnabled())
            .Fijar("Empresa", Empresa)
            .Fijar("EmpresaDesc", EmpresaNombre)
            .Fijar("ObjetoCrystal", frmTraficoCajaInterno::Reporte());
    });
}

// Passes four rights, with no linking one, and no company, so it opens without asking for a
// selection.
void frmTraficoCaja::AbrirOrganismosViales()
{
    frmTraficoCajaInterno::Abrir("frmEntidadesViales", [this](Ventana& v) {
        v.Fijar("PermisoAlta", Permiso("cmdOrganismosAlta")->isEnabled())
            .Fijar("PermisoMod", Permiso("cmdOrganismosMod")->isEnabled())
            .Fijar("PermisoAnu", Permiso("cmdOrganismosAnular")->isEnabled())
            .Fijar("PermisoImp", Permiso("cmdOrganismosImprimir")->isEnabled())
            .Fijar("ObjetoCrystal", frmTraficoCajaInterno::Reporte());
    });
}

ZOLM_VENTANA(frmTraficoCaja)

#include "moc_frmTraficoCaja.cpp"
