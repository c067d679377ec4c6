/*
 * Lists the seat maps of one company and opens the designer to add, change or view them, or prints
 * the selected one. Typing, choosing, the picker and leaving the company field lead to CargarLista
 * or VaciarLista; m_empresaCargada remembers whose maps are shown, and m_cambiandoEmpresa silences
 * the handlers while code rewrites the field. Commands check the company and the row, pass the
 * designer a mode letter and run it modally; after adding or changing, the list is read again.
 * Printing rebuilds the hidden grid grdPlano from the database, and the preview paints from it.
 */
#include "frmPlanoMicroabm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/clsDistribucion.h"
#include "frmPlanoMicro3.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "platform/Modal.h"
#include "platform/VistaPrevia.h"
#include "platform/RelojSistema.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmPlanoMicroabmInterno {

// A map without cells prints one empty deck of the designer's smallest size.
constexpr int kColumnasVacio = 5;
constexpr int kFilasVacio = 15;

// One cell as read for the printout. Cells are collected first and drawn later, because the lower
// deck's place depends on the upper deck's last column.
struct CeldaImpresa {
    bool alta;
    int fila, columna;
    QString texto;
};

} // namespace frmPlanoMicroabmInterno
} // namespace

frmPlanoMicroabm::frmPlanoMicroabm(QWidget* padre)
    : Ventana(padre, QStringLiteral("Planos Micros"), QStringLiteral("Plano Micro"))
{
    EmpCod = Control<CuadroCombo>("EmpCod");
    EmpCod->setToolTip(QStringLiteral("CTRL-S para la selección de empresas"));
    EmpCod->setMinimumWidth(FuncionesVarias::TwipsAPixeles(3600, this, Qt::Horizontal));
    cmdEmpresaSeleccionar = Control<QPushButton>("cmdEmpresaSeleccionar", QStringLiteral("..."));
    cmdEmpresaSeleccionar->setFixedWidth(28);
    // Clicking the button leaves the focus in the company field. Otherwise LostFocus would run
    // EmpresaSalida and wipe a half-typed company before the picker opens.
    cmdEmpresaSeleccionar->setFocusPolicy(Qt::NoFocus);
    griPlanoMicro = Control<vaSpread>("griPlanoMicro");
    griPlanoMicro->SetDisplayRowHeaders(false);
    griPlanoMicro->SetMaxCols(0);
    griPlanoMicro->SetMaxRows(0);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"), QStringLiteral("Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"), QStringLiteral("Modificar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    grdPlano = Control<vaSpread>("grdPlano");
    // Serves as the drawing surface of the printout; it stays hidden and out of the layout.
    grdPlano->hide();

    auto* empresa = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("&Empresas"), this);
    etiqueta->setBuddy(EmpCod);
    empresa->addWidget(etiqueta);
    empresa->addWidget(EmpCod, 1);
    empresa->addWidget(cmdEmpresaSeleccionar);
    auto* busqueda = new QFrame(this);
    busqueda->setFrameShape(QFrame::StyledPanel);
    auto* capaBusqueda = new QHBoxLayout(busqueda);
    capaBusqueda->setContentsMargins(6, 2, 6, 2);
    capaBusqueda->addWidget(new QLabel(QStringLiteral("Búsqueda:"), busqueda));
    capaBusqueda->addWidget(lblBusqueda, 1);
    auto* comandos = new QHBoxLayout;
    for (QPushButton* b : {cmdAgregar, cmdModificar, cmdConsultar, cmdImprimir})
        comandos->addWidget(b);
    comandos->addStretch();
    comandos->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(empresa);
    todo->addWidget(griPlanoMicro, 1);
    todo->addWidget(busqueda);
    todo->addLayout(comandos);
    resize(FuncionesVarias::TwipsAPixeles(9600, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(6600, this, Qt::Vertical));

    connect(cmdAgregar, &QPushButton::clicked, this, &frmPlanoMicroabm::cmdAgregar_Click);
    connect(cmdModificar, &QPushButton::clicked, this, &frmPlanoMicroabm::cmdModificar_Click);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmPlanoMicroabm::cmdConsultar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmPlanoMicroabm::cmdImprimir_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdEmpresaSeleccionar, &QPushButton::clicked, this, &frmPlanoMicroabm::cmdEmpresaSeleccionar_Click);

    // The company field: capitals, Enter takes the first item holding the
    // text, Ctrl+S the picker, a valid code or a choice loads its maps.
    connect(EmpCod->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (texto != texto.toUpper()) {
            // setText moves the cursor to the end, so the position is kept for someone typing in
            // the middle. It does not emit textEdited, so this handler does not call itself.
            const int cursor = EmpCod->lineEdit()->cursorPosition();
            EmpCod->lineEdit()->setText(texto.toUpper());
            EmpCod->lineEdit()->setCursorPosition(cursor);
        }
        EmpresaEditada(EmpCod->currentText());
    });
    connect(EmpCod, &CuadroCombo::KeyDown, this, [this](int* codigo, int shift) {
        // Setting the key to 0 marks it as used up, so the combo does not act on it as well.
        if (*codigo == Plataforma::Tecla::Enter) {
            *codigo = 0;
            if (FuncionesVarias::ComboBuscarTexto(EmpCod))
                EmpresaElegida();
        } else if (*codigo == 'S' && (shift & 2)) {
            *codigo = 0;
            cmdEmpresaSeleccionar_Click();
        }
    });
    // activated comes from a choice by the user, not from setCurrentIndex, so choosing an item in
    // code does not load the list through here.
    connect(EmpCod, qOverload<int>(&QComboBox::activated), this, [this](int) { EmpresaElegida(); });
    connect(EmpCod, &CuadroCombo::LostFocus, this, &frmPlanoMicroabm::EmpresaSalida);

    // The list: a header click chooses the search column, a double click
    // sorts by it, typing searches.
    connect(griPlanoMicro, &vaSpread::Click, this, [this](int col, int fila) {
        // Row 0 is the header line; clicks on the data rows leave the search column as it is.
        if (fila == 0 && col > 0) {
            m_busqueda->SetColumnaBusqueda(col);
            m_busqueda->SetearColumnaBusqueda();
        }
    });
    connect(griPlanoMicro, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busqueda->OrdenarFilasGrilla(col);
    });
    connect(griPlanoMicro, &vaSpread::KeyPress, this, [this](int* codigo) {
        // Every key typed on the list goes to the search and is then cleared, so the grid does not
        // handle it again.
        m_busqueda->ProcesarBusqueda(*codigo);
        *codigo = 0;
    });
    NoSonCambios({this});
}

frmPlanoMicroabm::~frmPlanoMicroabm() = default;

bool frmPlanoMicroabm::Form_Load()
{
    // The search object lives from here until closeEvent, which is why VaciarLista and
    // HayFilaSeleccionada test it before use.
    m_busqueda = std::make_unique<clsGrilla>();
    m_busqueda->SetGrilla(griPlanoMicro);
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    m_busqueda->SetColumnaBusqueda(1);
    // The permission counts when EsTrafico is set; in other cases both buttons stay as they were
    // built.
    if (EsTrafico) {
        cmdAgregar->setEnabled(PermisoActualizar);
        cmdModificar->setEnabled(PermisoActualizar);
    }
    ClsAplicacion* app = Aplicacion();
    bool sinCache = false;
    {
        // Filling the combo and choosing the user's company emit no combo signals. The blocker
        // ends with this block, before the list is emptied.
        const QSignalBlocker bloqueo(EmpCod);
        app->ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app->Empresa).Texto(app->Legajo), EmpCod,
                            sinCache);
        // When the user's company is not among the items, its bare code is written into the field
        // instead.
        const int propia = CuadroCombo::BuscarCodigo(EmpCod, app->Empresa);
        if (propia >= 0)
            EmpCod->setCurrentIndex(propia);
        else
            EmpCod->setEditText(app->Empresa);
    }
    // The list starts empty even though a company is already chosen; Design, or an action in the
    // company field, fills it.
    VaciarLista();
    return true;
}

void frmPlanoMicroabm::closeEvent(QCloseEvent* evento)
{
    evento->accept();
    Ventana::closeEvent(evento);
    // The search works on this window's grid and label, so it is dropped before Descargar releases
    // the window.
    m_busqueda.reset();
    Descargar();
}

// Loads the window and then the maps of the preset company. CargarLista uses m_busqueda, which
// Form_Load creates, so the order matters. The result tells whether the window loaded, not whether
// the list did.
bool frmPlanoMicroabm::Design()
{
    if (!Cargar())
        return false;
    CargarLista();
    return true;
}

// The code is taken from the visible text and not from the current index, so a typed code counts
// before any item is chosen.
QString frmPlanoMicroabm::EmpresaCodigo() const { return CuadroCombo::CodigoDe(EmpCod->currentText().trimmed()).trimmed(); }

QString frmPlanoMicroabm::NombreEmpresa() const
{
    const int i = CuadroCombo::BuscarCodigo(EmpCod, EmpresaCodigo());
    const QString texto = i >= 0 ? EmpCod->itemText(i) : EmpCod->currentText();
    // Drops everything up to the first blank: "ABC Transportes Sur" gives "Transportes Sur".
    // Without a blank indexOf is -1, mid starts at 0 and the whole text is kept.
    return texto.mid(texto.indexOf(QLatin1Char(' ')) + 1).trimmed();
}

// ---- the list

void frmPlanoMicroabm::VaciarLista()
{
    griPlanoMicro->SetMaxRows(0);
    // Forgetting the loaded company makes the same one load again when it is entered next.
    m_empresaCargada.clear();
    if (m_busqueda)
        m_busqueda->SetTextoBusqueda(QString());
}

bool frmPlanoMicroabm::ValidarEmpresa()
{
    if (EmpresaCodigo().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return false;
    }
    return true;
}

// Reads the maps of the current company and, when activo is given, puts the active cell back on
// that code. False means there was no company, and the old list stays.
bool frmPlanoMicroabm::CargarLista(const QString& activo)
{
    if (!ValidarEmpresa())
        return false;
    // The company's code, not the item's text, goes to the procedures.
    Aplicacion()->CargarSQL(griPlanoMicro, Llamada(QStringLiteral("Distribuciones_Grilla2")).Texto(EmpresaCodigo()),
                                   false, true);
    griPlanoMicro->SetOperationMode(ModoOperacion::Fila);
    // Recorded with the load itself, so that later edits can tell whether the list already belongs
    // to the company in the field.
    m_empresaCargada = EmpresaCodigo();
    m_busqueda->SetearColumnaBusqueda();
    m_busqueda->SetTextoBusqueda(QString());
    m_busqueda->RealizarBusqueda();
    // An empty activo ends the loop before its first turn. A code that is not in the list leaves
    // the active row as the load left it.
    for (int fila = 1; !activo.isEmpty() && fila <= griPlanoMicro->MaxRows(); ++fila)
        if (FuncionesVarias::GrillaDatoLeer(griPlanoMicro, QStringLiteral("Codigo"), fila).value_or(QString()).trimmed() == activo)
            griPlanoMicro->SetActiveCell(1, fila);
    return true;
}

// Follows an explicit choice, by Enter or from the drop-down, so it reloads even when the same
// company is chosen again.
void frmPlanoMicroabm::EmpresaElegida()
{
    if (m_cambiandoEmpresa)
        return;
    if (EmpresaCodigo().isEmpty()) {
        VaciarLista();
        return;
    }
    CargarLista();
}

// Runs on each edit and does nothing until the typed code is that of an item. With the item "ABC
// Transportes Sur", "A" and "AB" find nothing unless they are codes themselves; "ABC" selects the
// item and completes the text.
void frmPlanoMicroabm::EmpresaEditada(const QString& texto)
{
    if (m_cambiandoEmpresa || texto.trimmed().isEmpty())
        return;
    const int i = CuadroCombo::BuscarCodigo(EmpCod, CuadroCombo::CodigoDe(texto.trimmed()));
    if (i < 0)
        return;
    // While this is set, EmpresaElegida and EmpresaEditada return at once, so rewriting the field
    // cannot start a second load.
    m_cambiandoEmpresa = true;
    EmpCod->setCurrentIndex(i);
    EmpCod->setEditText(EmpCod->itemText(i));
    m_cambiandoEmpresa = false;
    // Further typing that still gives the same code does not query the database again.
    if (EmpresaCodigo() != m_empresaCargada)
        CargarLista();
}

// A known code may stay in the field. Anything else is cleared together with the list, so no maps
// remain on view without their company.
void frmPlanoMicroabm::EmpresaSalida()
{
    if (!EmpCod->currentText().trimmed().isEmpty() &&
        CuadroCombo::BuscarCodigo(EmpCod, CuadroCombo::CodigoDe(EmpCod->currentText().trimmed())) >= 0)
        return;
    m_cambiandoEmpresa = true;
    EmpCod->setCurrentIndex(-1);
    EmpCod->setEditText(QString());
    m_cambiandoEmpresa = false;
    VaciarLista();
}

void frmPlanoMicroabm::cmdEmpresaSeleccionar_Click()
{
    const QString elegida = FuncionesVarias::ComboSeleccionarDeGrilla(EmpCod, QStringLiteral("Empresa"), false);
    // An empty choice leaves the field as it was; the checks below still run, so the list agrees
    // with the field either way.
    if (!elegida.trimmed().isEmpty()) {
        m_cambiandoEmpresa = true;
        const int i = CuadroCombo::BuscarCodigo(EmpCod, CuadroCombo::CodigoDe(elegida.trimmed()));
        // A company not found gives -1, which leaves no item selected, and the list is emptied
        // below.
        EmpCod->setCurrentIndex(i);
        if (i >= 0)
            EmpCod->setEditText(EmpCod->itemText(i));
        m_cambiandoEmpresa = false;
    }
    if (EmpCod->currentText().trimmed().isEmpty())
        VaciarLista();
    else if (EmpresaCodigo() != m_empresaCargada)
        CargarLista();
    EmpCod->setFocus();
}

// Rows can be hidden, so having rows is not enough: at least one must be visible and the active
// row must be among them. Otherwise a command would act on a map the user does not see.
bool frmPlanoMicroabm::HayFilaSeleccionada()
{
    if (griPlanoMicro->MaxRows() == 0 || !m_busqueda || m_busqueda->PrimeraFilaVisible() == 0 ||
        griPlanoMicro->RowHidden(griPlanoMicro->ActiveRow())) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return false;
    }
    return true;
}

// A value that cannot be read gives an empty code.
QString frmPlanoMicroabm::CodigoSeleccionado() const
{
    return FuncionesVarias::GrillaDatoLeer(griPlanoMicro, QStringLiteral("Codigo"), griPlanoMicro->ActiveRow())
        .value_or(QString())
        .trimmed();
}

// ---- commands

QString frmPlanoMicroabm::AbrirDisenador(const QString& opcion, const QString& codigo, bool esServicio)
{
    // The designer may be destroyed while it is open. The QPointer then turns null, and each use
    // after Design or the modal call tests it first.
    QPointer<frmPlanoMicro3> disenador = Ventana::Instancia<frmPlanoMicro3>();
    // Mode, company and code are handed over before Design, which prepares the window with them.
    disenador->EsServicio = esServicio;
    disenador->Opcion = opcion;
    disenador->Empresa = EmpresaCodigo();
    disenador->NombreEmpresa = NombreEmpresa();
    disenador->Distribucion = codigo;
    if (disenador->Design() && disenador)
        Plataforma::MostrarModal(disenador);
    // The code passed in is returned unless a save succeeded; then it is the one in the designer's
    // field. That field is read before Descargar.
    QString elCodigo = codigo;
    if (disenador) {
        if (disenador->ExitoGrabacion())
            elCodigo = disenador->txtCodigo->text().trimmed();
        disenador->Descargar();
    }
    return elCodigo;
}

void frmPlanoMicroabm::cmdAgregar_Click()
{
    if (!ValidarEmpresa())
        return;
    const QString codigo = AbrirDisenador(QStringLiteral("A"), QString(), false);
    // After a cancelled addition the code is empty, so the list is reloaded without picking a row.
    CargarLista(codigo);
}

void frmPlanoMicroabm::cmdConsultar_Click()
{
    if (!ValidarEmpresa() || !HayFilaSeleccionada())
        return;
    // The returned code is not needed and the list is not reloaded, as viewing changes nothing in
    // it.
    AbrirDisenador(QStringLiteral("C"), CodigoSeleccionado(), false);
}

// Tells the user where the map is already used before opening the designer. The messages are
// notices: the designer opens after any of them.
void frmPlanoMicroabm::cmdModificar_Click()
{
    if (!ValidarEmpresa() || !HayFilaSeleccionada())
        return;
    const QString codigo = CodigoSeleccionado();
    ClsAplicacion* app = Aplicacion();
    bool usadoEnServicios = false;
    if (app->ConsultarSQL(Llamada(QStringLiteral("Distribuciones_Utilizada")).Texto(EmpresaCodigo()).Texto(codigo))) {
        // toInt gives 0 for a blank or non-numeric field, which then counts as not used.
        const int servicios = app->Campo(QStringLiteral("Cantidad")).trimmed().toInt();
        const int modelos = app->Campo(QStringLiteral("Modelos")).trimmed().toInt();
        if (servicios > 0 && modelos > 0)
            FuncionesVarias::MostrarMensaje(QStringLiteral("Este Plano fue utilizado al menos en un Servicio y en un Modelo."));
        else if (servicios > 0)
            FuncionesVarias::MostrarMensaje(QStringLiteral("Este Plano fue utilizado al menos en un Servicio."));
        else if (modelos != 0)
            FuncionesVarias::MostrarMensaje(QStringLiteral("Este Plano fue utilizado al menos en un Modelo."));
        // Services alone set the flag. With 3 services and 0 models the second message appears and
        // the designer gets true; with 0 and 2 the third appears and it gets false.
        usadoEnServicios = servicios > 0;
    }
    AbrirDisenador(QStringLiteral("M"), codigo, usadoEnServicios);
    CargarLista(codigo);
}

// ---- the printout

bool frmPlanoMicroabm::PrepararImpresion()
{
    namespace I = frmPlanoMicroabmInterno;
    // Builds the whole printout in grdPlano: reads the cells and measures each deck, places the
    // decks side by side, draws the cells, then sets the page header and footer. False means the
    // list has no maps.
    if (griPlanoMicro->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un plano"));
        return false;
    }
    const QString codigo = CodigoSeleccionado();
    QList<I::CeldaImpresa> celdas;
    int columnasAlta = 0, filasAlta = 0, columnasBaja = 0, filasBaja = 0;
    ClsAplicacion* app = Aplicacion();
    if (app->ConsultarSQL(Llamada(QStringLiteral("Distribuciones_Butacas_Grilla")).Texto(EmpresaCodigo()).Texto(codigo))) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            const int fila = app->Campo(QStringLiteral("Fila")).trimmed().toInt();
            const int columna = app->Campo(QStringLiteral("Columna")).trimmed().toInt();
            // Positions count from 1, and a blank or unreadable one becomes 0, so such cells are
            // left out of both the measuring and the drawing.
            if (fila < 1 || columna < 1)
                continue;
            // Any value other than "A" puts the cell on the lower deck.
            const bool alta = app->Campo(QStringLiteral("Piso")) == QLatin1String("A");
            celdas.append({alta, fila, columna, app->Campo(QStringLiteral("Texto")).trimmed()});
            (alta ? columnasAlta : columnasBaja) = std::max(alta ? columnasAlta : columnasBaja, columna);
            (alta ? filasAlta : filasBaja) = std::max(alta ? filasAlta : filasBaja, fila);
        }
    }
    // Each deck outlined as wide and long as it really is; the lower one
    // begins after the upper one's last column and a blank one, so no deck
    // covers the other.
    const bool hayBaja = columnasBaja > 0;
    // A map with cells on the lower deck alone still gets an upper block of one cell, as the lower
    // block's position is counted from it.
    if (celdas.isEmpty())
        m_bloques[0] = {1, I::kColumnasVacio, I::kFilasVacio};
    else
        m_bloques[0] = {1, std::max(columnasAlta, 1), std::max(filasAlta, 1)};
    // With 5 upper and 4 lower columns, the upper block is 1 to 5 and the lower one runs from 5 +
    // 2 = 7 to 5 + 1 + 4 = 10, leaving column 6 blank.
    m_bloques[1] = hayBaja ? BloquePiso{m_bloques[0].hasta + 2, m_bloques[0].hasta + 1 + columnasBaja, filasBaja}
                           : BloquePiso{};

    vaSpread* g = grdPlano;
    // The same grid serves every printout; going down to no columns and rows first drops the cells
    // of the previous map.
    g->SetMaxCols(0);
    g->SetMaxRows(0);
    g->SetMaxCols(hayBaja ? m_bloques[1].hasta : m_bloques[0].hasta);
    // The taller deck sets the number of rows, and the frames below still end at each deck's own
    // last row.
    g->SetMaxRows(std::max(m_bloques[0].filas, m_bloques[1].filas));
    g->Celdas(-1, -1, -1, -1).SetBackColor(Qt::white).SetForeColor(Qt::black).SetTypeHAlign(AlineacionH::Centro);
    g->SetColWidth(-1, clsDistribucion::kAnchoColumna);
    // The blank column between the decks gets half the normal width.
    if (hayBaja)
        g->SetColWidth(m_bloques[0].hasta + 1, clsDistribucion::kAnchoColumna / 2);
    g->SetRowHeight(-1, clsDistribucion::AltoFilaEnPuntos(clsDistribucion::kAltoFila));
    for (const I::CeldaImpresa& c : celdas) {
        // The lower deck's columns are shifted behind the upper one: with the block starting at 7,
        // its column 1 lands on 7 and its column 4 on 10.
        const int col = c.alta ? c.columna : m_bloques[1].desde - 1 + c.columna;
        RangoSpread celda = g->Celda(col, c.fila);
        celda.SetText(c.texto);
        // Seats print black on white; any other cell prints bold white on black, whatever its
        // colour in the designer.
        if (clsButaca::EsNumeroDeButaca(c.texto))
            celda.SetBackColor(Qt::white).SetForeColor(Qt::black).SetFontBold(false);
        else
            celda.SetBackColor(Qt::black).SetForeColor(Qt::white).SetFontBold(true);
        celda.SetCellBorder(LadoBorde::Contorno, QColor(96, 96, 96), EstiloBorde::Solido);
    }
    for (const BloquePiso& b : m_bloques)
        if (b.hasta > 0)
            g->Celdas(b.desde, 1, b.hasta, b.filas).SetCellBorder(LadoBorde::Contorno, Qt::black, EstiloBorde::Solido);

    g->SetPrintGrid(false);
    g->SetPrintColHeaders(false);
    g->SetPrintRowHeaders(false);
    g->SetPrintMarginLeft(2500);
    g->SetPrintMarginRight(2000);
    g->SetPrintMarginTop(1000);
    g->SetPrintMarginBottom(1000);
    g->SetPrintSmartPrint(true);
    g->SetPrintJobName(QStringLiteral("Plano Micro ") + codigo);
    const QString descripcion =
        FuncionesVarias::GrillaDatoLeer(griPlanoMicro, QStringLiteral("Descripcion"), griPlanoMicro->ActiveRow()).value_or(QString());
    // The slash codes are the grid's own print markup for font, size, alignment and line breaks;
    // they are not printed as text.
    g->SetPrintHeader(QStringLiteral("/fn\"Times\"/fz\"20\"/fb1") + NombreEmpresa() + QStringLiteral("/n /n/l/fu1/c") +
                      QStringLiteral("Plano Micro: ") + codigo + QStringLiteral(" - ") + descripcion.trimmed() +
                      QStringLiteral("/fb1/n/n/n/n"));
    // The time is taken when the printout is prepared, so repainting the preview does not change
    // it.
    g->SetPrintFooter(QStringLiteral("Quorvel - ZOLM ") + QString(10, QLatin1Char(' ')) + app->Usuario +
                      QString(5, QLatin1Char(' ')) + RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                      QStringLiteral("/rPágina 1/1"));
    return true;
}

// Paints grdPlano as PrepararImpresion last left it, so that must have run before; it reads
// nothing from the database.
int frmPlanoMicroabm::ImprimirPlano(QPagedPaintDevice& destino) { return grdPlano->Imprimir(destino); }

void frmPlanoMicroabm::cmdImprimir_Click()
{
    if (!PrepararImpresion())
        return;
    // Declared before the dialog, which keeps a pointer to it, so it is destroyed after the
    // dialog.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(QStringLiteral("Plano Micro ") + CodigoSeleccionado());
    impresora.setColorMode(QPrinter::Color);
    QPrintPreviewDialog vista(&impresora, this);
    vista.setWindowTitle(QStringLiteral("Plano Micro ") + CodigoSeleccionado());
    // The preview asks for painting when it opens and again after changes to the page settings.
    // Each time the prepared grid is painted anew on the printer given, without another query.
    connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [this](QPrinter* destino) { ImprimirPlano(*destino); });
    Plataforma::MostrarVistaPrevia(&vista);
}

ZOLM_VENTANA(frmPlanoMicroabm)

#include "moc_frmPlanoMicroabm.cpp"
