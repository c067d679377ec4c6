/*
 * Sets one attribute on many services at once through a grid. The caller fills Empresa and a mode
 * flag before the window loads; Form_Load turns the flag into a row of kModos, which supplies the
 * procedures, texts, column and colour used from then on. Loading fills the grid and the combo,
 * and FormatearGrilla then finds the column numbers the other methods share. Aplicar writes a
 * value into the selected rows and marks them "1" in the Cambio column; nothing is sent until
 * Aceptar turns the marked rows into a batch. The same marks tell whether work is unsaved, and the
 * caller gets the outcome in its Exito property.
 */
#include "frmReintegrosPlantillasAsi.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "GrillaAsignacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmReintegrosPlantillasAsiInterno {

using Modo = frmReintegrosPlantillasAsi::Modo;

// What each mode edits, shows and sends.
struct DatosModo {
    Modo modo;
    const char* titulo;
    const char* etiqueta;
    // Heading of the grid column that holds the attribute. FormatearGrilla finds the column by
    // this text, so it has to match the heading that the design procedure returns.
    const char* columna;
    // Procedure that Form_Load calls once, to fill the grid and the combo.
    const char* diseno;
    // Whether the design procedure takes Empresa as its parameter; the pool's is called without
    // any.
    bool conEmpresa;
    // Procedure that Aceptar calls once for each changed row.
    const char* fila;
    int largoCodigo;  // characters of the trimmed cell sent; 0: up to the first blank
    const char* seleccion;
    double ancho;
    QColor color;
    const char* ayudaAplicar;
    const char* ayudaCombo;
    const char* ayudaBoton;
};

// One row for each mode except Ninguno. The values are matched to the fields by position, so a new
// field needs a value at the same place in every row. Texts for the screen are read as UTF-8 and
// procedure names as Latin-1, so the names must stay plain ASCII.
const DatosModo kModos[] = {
    {Modo::Plantilla, "Plantillas de Reintegros", "Plantillas reintegros", "Plantilla Reintegros",
     "frmReintegrosPlantillasAsi_Design", true, "Personal_Reintegros_PlantAsi", 3, "Plantillas", 30, QColor(255, 0, 0),
     "Aplica la Plantilla a la selección", "CTRL-S para la selección de plantillas",
     "Selección de Plantillas (CTRL-S sobre el combo)"},
    {Modo::Linea, "Líneas", "Líneas", "Linea", "Servicios_Lineas_Asi_Design", true, "Servicios_Lineas_Asi", 4, "Lineas", 30,
     QColor(50, 150, 50), "Aplica la Linea a la selección", "CTRL-S para la selección de Líneas",
     "Selección de Líneas (CTRL-S sobre el combo)"},
    {Modo::Pool, "Pool", "Pool", "Pool", "Servicios_AcuerdosComerciales_Asi_Design", false, "Servicios_AcuerdosComerciales_Asi", 3,
     "Pool", 30, QColor(150, 50, 150), "Aplica el Pool a la selección'", "CTRL-S para la selección de Pool",
     "Selección de Pool (CTRL-S sobre el combo)"},
    {Modo::Caracteristicas, "Características de Servicios", "Características de servicios", "Informacion Plantilla",
     "Servicios_Info_Plantilla_Asi_Design", true, "Servicios_Info_Plantilla_Asi", 3, "Características de Servicios", 25,
     QColor(150, 50, 50), "Aplica la Característica del Servicio a la selección",
     "CTRL-S para la selección de las Características de Servicios",
     "Selección de las Características de Servicios (CTRL-S sobre el combo)"},
    {Modo::Grupos, "Grupos de Servicios", "Grupos", "Grupos", "Servicios_Grupos_Servicios_Asi_Design", true,
     "Servicios_Grupos_Servicios_Asi", 0, "Grupos de Servicios", 30, QColor(150, 50, 50),
     "Aplica el Grupo de Servicio a la selección", "CTRL-S para la seleccion de los Grupo de Servicio",
     "Selección de las Características de Servicio (CTRL-S sobre el combo)"},
    {Modo::Clases, "Clases de Servicios", "Clase", "Clases", "Servicios_Clases_Servicios_Asi_Design", true,
     "Servicios_Clases_Servicios_Asi", 0, "Clases de Servicios", 35, QColor(150, 50, 50),
     "Aplica la Clase de Servicio a la selección", "CTRL-S para la selección de las Clases de Servicio",
     "Selección de las Clases de servicio (CTRL-S sobre el combo)"},
};

// Finds the row by its mode, not by its position, so the table can be reordered freely. The
// pointer leads into a static table and stays valid.
const DatosModo* Datos(Modo modo)
{
    for (const DatosModo& d : kModos)
        if (d.modo == modo)
            return &d;
    // Ninguno has no row; Form_Load and Aceptar test for this null before they use the data.
    return nullptr;
}

// The code a cell sends: its first characters, or the text before its first blank.
QString Codigo(const QString& celda, int largo)
{
    const QString texto = celda.trimmed();
    // With a length of 3, "ABC - Norte" gives "ABC"; a shorter text is sent whole.
    if (largo > 0)
        return texto.left(largo);
    // Codes of varying length end at the blank: in "12 Norte" it stands at position 2, which gives
    // "12". An empty cell gives an empty code.
    const qsizetype blanco = celda.indexOf(QLatin1Char(' '));
    return blanco < 0 ? QString() : celda.left(blanco).trimmed();
}

} // namespace frmReintegrosPlantillasAsiInterno
} // namespace

frmReintegrosPlantillasAsi::frmReintegrosPlantillasAsi(QWidget* padre)
    : Ventana(padre, QStringLiteral("Asignación a Servicios")), m_busqueda(std::make_unique<clsGrilla>())
{
    // Form_Load centres the window itself.
    Opciones.Centrar = false;
    lblTitulo = Control<QLabel>("lblTitulo");
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    cmbPlantillas = Control<CuadroCombo>("cmbPlantillas");
    cmbPlantillas->setMinimumContentsLength(30);
    cmdSeleccionarPlantillas = Control<QPushButton>("cmdSeleccionarPlantillas");
    cmdVerPlantilla = Control<QPushButton>("cmdVerPlantilla", QStringLiteral("Ver"));
    cmdVerPlantilla->setToolTip(QStringLiteral("Consultar plantilla"));
    cmdVerPlantilla->setMaximumWidth(40);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("Aplicar"));
    lblCatering = Control<QLabel>("lblCatering", QStringLiteral("Cód. Catering"));
    cmbCatering = Control<CuadroCombo>("cmbCatering");
    for (const char* item : {"1 - Sin Catering", "2 - Refrigerio", "3 - Almuerzo/Cena", "4 - Otro"})
        cmbCatering->AddItem(QString::fromUtf8(item));
    cmbCatering->setCurrentIndex(-1);
    cmdAplicarCatering = Control<QPushButton>("cmdAplicarCatering", QStringLiteral("Aplicar"));
    lblCodigoCNRT = Control<QLabel>("lblCodigoCNRT", QStringLiteral("Cód. Identificación"));
    fpCodigoCNRT = Control<fpLongInteger>("fpCodigoCNRT");
    fpCodigoCNRT->SetMiles(false);
    // At most three digits, the same length that Aceptar cuts from the cell.
    fpCodigoCNRT->SetRango(0, 999);
    fpCodigoCNRT->setMaximumWidth(50);
    cmdAplicarCodigoCNRT = Control<QPushButton>("cmdAplicarCodigoCNRT", QStringLiteral("Aplicar"));
    // These controls belong to the characteristics mode alone; they stay hidden until Form_Load
    // knows the mode.
    for (QWidget* w : std::initializer_list<QWidget*>{lblCatering, cmbCatering, cmdAplicarCatering, lblCodigoCNRT, fpCodigoCNRT,
                                                      cmdAplicarCodigoCNRT})
        w->hide();
    grdPrincipal = Control<vaSpread>("grdPrincipal");
    grdPrincipal->SetMaxRows(0);
    grdPrincipal->SetMaxCols(0);
    // Without tracking, Qt reports mouse moves only while a button is held down, and the help on
    // the headings would not follow the pointer.
    grdPrincipal->setMouseTracking(true);
    panBusqueda = Control<QWidget>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(0));
    F::Poner(this, F::Columna({
                       F::Fila({lblTitulo, F::Control(cmbPlantillas).Estira(1), cmdSeleccionarPlantillas, cmdVerPlantilla,
                                cmdAplicar}),
                       F::Fila({lblCatering, cmbCatering, cmdAplicarCatering, F::Espacio(20), lblCodigoCNRT, fpCodigoCNRT,
                                cmdAplicarCodigoCNRT, F::Estirar()}),
                       F::Control(grdPrincipal).Estira(1),
                       panBusqueda,
                       F::Botones({cmdCopiarAlPortapapeles}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(FuncionesVarias::TwipsAPixeles(13000, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(8000, this, Qt::Vertical));

    // The catering entries are fixed, so this combo is set up here. The set-up of cmbPlantillas
    // needs texts that depend on the mode and waits for Form_Load.
    ComboBusqueda::Unir(cmbCatering, nullptr, {.CtrlS = ComboBusqueda::Atajo::Ninguno, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    m_busqueda->Conectar(grdPrincipal, lblBusqueda);

    // The lambdas read the column members at the click, not now: at this point they are still 0,
    // and FormatearGrilla sets them once the grid is loaded.
    connect(cmdAplicar, &QPushButton::clicked, this, [this] { Aplicar(m_colAtributo, cmbPlantillas->currentText()); });
    connect(cmdAplicarCatering, &QPushButton::clicked, this,
            [this] { Aplicar(m_colCatering, FuncionesVarias::ComboObtenerCodigo(cmbCatering)); });
    connect(cmdAplicarCodigoCNRT, &QPushButton::clicked, this, [this] { Aplicar(m_colCodigoCNRT, fpCodigoCNRT->Value()); });
    connect(cmdVerPlantilla, &QPushButton::clicked, this, &frmReintegrosPlantillasAsi::VerPlantilla);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPrincipal, false); });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmReintegrosPlantillasAsi::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmReintegrosPlantillasAsi::Cancelar);
    // The rows the value was applied to are the work; the value and the selection make them.
    Opciones.AlSalirConCambios = SinAceptar();
    NoSonCambios({this});
    connect(grdPrincipal, &vaSpread::MouseMove, this, [this](int, int, int x, int y) { MostrarAyudaCabecera(x, y); });
}

// Defined here because the header only declares clsGrilla, and the unique_ptr needs the complete
// type to delete it.
frmReintegrosPlantillasAsi::~frmReintegrosPlantillasAsi() = default;

// Should several flags be set, the earliest test wins: with both ModificacionLinea and
// ModificarServiciosClases true, the result is Linea.
frmReintegrosPlantillasAsi::Modo frmReintegrosPlantillasAsi::ModoElegido() const
{
    if (ModificacionPlantilla)
        return Modo::Plantilla;
    if (ModificacionLinea)
        return Modo::Linea;
    if (ModificacionPool)
        return Modo::Pool;
    if (ModificacionInformacionPlantilla)
        return Modo::Caracteristicas;
    if (ModificarServiciosGrupos)
        return Modo::Grupos;
    if (ModificarServiciosClases)
        return Modo::Clases;
    return Modo::Ninguno;
}

// Runs after the caller has set its properties. The mode is taken here once and kept in m_modo, so
// a flag changed later has no effect on the open window.
bool frmReintegrosPlantillasAsi::Form_Load()
{
    namespace I = frmReintegrosPlantillasAsiInterno;
    FuncionesVarias::CentrarFormulario(this);
    m_modo = ModoElegido();
    const I::DatosModo* d = I::Datos(m_modo);
    cmdVerPlantilla->setVisible(m_modo == Modo::Plantilla);
    // Without a mode the window still opens, with an empty grid; Aceptar then just reports no
    // success and closes.
    if (!d)
        return true;
    setWindowTitle(QString::fromUtf8(d->titulo));
    cmdAplicar->setToolTip(QString::fromUtf8(d->ayudaAplicar));
    cmbPlantillas->setToolTip(QString::fromUtf8(d->ayudaCombo));
    ComboBusqueda::Unir(cmbPlantillas, cmdSeleccionarPlantillas,
                        {.Titulo = QString::fromUtf8(d->seleccion),
                         .AyudaBoton = QString::fromUtf8(d->ayudaBoton),
                         .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});

    QApplication::setOverrideCursor(Qt::WaitCursor);
    ClsAplicacion& app = *Aplicacion();
    Llamada diseno(QString::fromLatin1(d->diseno));
    if (d->conEmpresa)
        diseno.Texto(Empresa);
    // Repainting stays off while the grid is filled and formatted. It has to be turned on again
    // below, as the wait cursor has to be restored, so a return added in between must do both.
    grdPrincipal->SetReDraw(false);
    // The design procedure answers with the rows of the grid first and the entries of the combo
    // next, so the two loads must keep this order.
    app.CargarSQLMR(grdPrincipal, false, true, diseno, true);
    {
        // Filling the combo would otherwise emit change signals, as if the user were choosing
        // values.
        const QSignalBlocker bloqueo(cmbPlantillas);
        cmbPlantillas->clear();
        if (app.HayMasResultados()) {
            app.ComboCargarSQLMR(cmbPlantillas, Sentencia::Pendiente());
            app.HayMasResultados();
        }
        // Leaves the combo with neither an entry nor a text, so that no value looks chosen before
        // the user picks one.
        cmbPlantillas->setCurrentIndex(-1);
        cmbPlantillas->setEditText(QString());
    }
    lblTitulo->setText(QString::fromUtf8(d->etiqueta));
    const bool caracteristicas = m_modo == Modo::Caracteristicas;
    for (QWidget* w : std::initializer_list<QWidget*>{lblCatering, cmbCatering, cmdAplicarCatering, lblCodigoCNRT, fpCodigoCNRT,
                                                      cmdAplicarCodigoCNRT})
        w->setVisible(caracteristicas);
    FormatearGrilla();
    grdPrincipal->SetReDraw(true);
    QApplication::restoreOverrideCursor();
    // Comes after the fill, which leaves the combo without a choice; any earlier and the default
    // class would be cleared again.
    if (m_modo == Modo::Clases)
        FuncionesVarias::ComboSeleccionarClasePredeterminada(cmbPlantillas, Empresa);
    return true;
}

// Gives the column number for a heading. The callers take 0 or less as "not in this grid" and skip
// the column.
int frmReintegrosPlantillasAsi::Columna(const QString& titulo) const
{
    QString nombre = titulo;
    return FuncionesVarias::GrillaBuscarColumna(grdPrincipal, nombre);
}

// Finds the columns by heading and then styles them. It needs a mode with a row in kModos, since d
// is used without a test; Form_Load calls it only after checking that. It also has to follow the
// load, because the constructor leaves the grid without columns.
void frmReintegrosPlantillasAsi::FormatearGrilla()
{
    namespace I = frmReintegrosPlantillasAsiInterno;
    const I::DatosModo* d = I::Datos(m_modo);
    vaSpread* g = grdPrincipal;
    m_colAtributo = Columna(QString::fromUtf8(d->columna));
    if (m_modo == Modo::Caracteristicas) {
        m_colCodigoCNRT = Columna(QStringLiteral("Cód."));
        m_colCatering = Columna(QStringLiteral("Cat."));
    }
    m_colCodigo = Columna(QStringLiteral("Codigo"));
    m_colFecha = Columna(QStringLiteral("Fecha"));
    m_colHora = Columna(QStringLiteral("Hora"));
    m_colCambio = Columna(QStringLiteral("Cambio"));
    const int colOri = Columna(QStringLiteral("Ori")), colDes = Columna(QStringLiteral("Des"));
    GrillaAsignacion::PrepararSeleccion(g);
    const int filas = g->MaxRows();
    if (m_colAtributo > 0) {
        g->SetColWidth(m_colAtributo, d->ancho);
        // With no rows the block would run from row 1 to row 0, so cell styles are set only when
        // there are rows; the width does not depend on them.
        if (filas > 0)
            g->Celdas(m_colAtributo, 1, m_colAtributo, filas).SetFontBold(true).SetForeColor(d->color);
    }
    // In the other modes both numbers are still 0 and the loop passes over them.
    for (int col : {m_colCodigoCNRT, m_colCatering}) {
        if (col <= 0)
            continue;
        g->SetColWidth(col, 3.5);
        if (filas > 0)
            g->Celdas(col, 1, col, filas).SetTypeHAlign(AlineacionH::Centro).SetFontBold(true).SetForeColor(d->color);
    }
    if (filas == 0)
        return;
    if (colDes > 0)
        g->Celdas(1, 1, colDes, filas).SetTypeHAlign(AlineacionH::Centro);
    if (m_colCodigo > 0)
        g->Celdas(1, 1, m_colCodigo, filas).SetBackColor(palette().color(QPalette::Midlight));
    if (m_colHora > 0)
        g->Celdas(m_colHora, 1, m_colHora, filas).SetFontBold(true).SetForeColor(QColor(0, 0, 255));
    // Colours the origin column and the one to its right; the minimum keeps the block inside the
    // grid when the origin is the last column.
    if (colOri > 0)
        g->Celdas(colOri, 1, std::min(colOri + 1, g->MaxCols()), filas).SetForeColor(QColor(0, 0, 255));
}

// Shared by the three "Aplicar" buttons, which differ only in the column and the value they pass.
// It changes the grid alone.
void frmReintegrosPlantillasAsi::Aplicar(int col, const QString& valor)
{
    const QList<int> filas = GrillaAsignacion::FilasParaAplicar(grdPrincipal);
    // Without a selection nothing is written, and the user is told to select a service first.
    if (grdPrincipal->SelModeSelCount() == 0 || filas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Aplicar"), vb::vbCritical);
        return;
    }
    for (int fila : filas) {
        if (col > 0)
            grdPrincipal->SetText(col, fila, valor);
        // Aceptar sends just the rows that hold "1" here, so a value written without the mark
        // would never be saved.
        if (m_colCambio > 0)
            grdPrincipal->SetText(m_colCambio, fila, QStringLiteral("1"));
    }
}

void frmReintegrosPlantillasAsi::Aceptar()
{
    namespace I = frmReintegrosPlantillasAsiInterno;
    vaSpread* g = grdPrincipal;
    // May be null when no window called this one, hence the test before each write of Exito.
    Ventana* tablero = Llamador();
    const I::DatosModo* d = I::Datos(m_modo);
    // Nothing to send: the caller gets Exito false, the same as after a cancel.
    if (!d || !GrillaAsignacion::HayCambios(g, m_colCambio)) {
        if (tablero)
            tablero->Fijar("Exito", false);
        close();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    QStringList servicios;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        if (g->GetText(m_colCambio, fila).trimmed() != QLatin1String("1"))
            continue;
        const QString codigo = g->GetText(m_colCodigo, fila);
        Llamada llamada(QString::fromLatin1(d->fila));
        // The order of the parameters is part of the call: company, service, departure, attribute
        // code, and then the extras of the mode.
        llamada.Texto(Empresa)
            .Texto(codigo)
            .FechaHora(GrillaAsignacion::Salida(g->GetText(m_colFecha, fila), g->GetText(m_colHora, fila)))
            .Texto(I::Codigo(g->GetText(m_colAtributo, fila), d->largoCodigo));
        // The characteristics mode sends two more codes, the identification with up to three
        // characters and the catering with one, so "2 - Refrigerio" would go as "2".
        if (m_modo == Modo::Caracteristicas)
            llamada.Texto(I::Codigo(g->GetText(m_colCodigoCNRT, fila), 3)).Texto(I::Codigo(g->GetText(m_colCatering, fila), 1));
        // The class mode also sends the user, as the last parameter.
        if (m_modo == Modo::Clases)
            llamada.Texto(app.Usuario);
        // The batch and the list of names grow together, one entry each per changed row, so both
        // have the same length and order. A row skipped in one must be skipped in the other.
        lote << llamada;
        servicios << codigo.trimmed() + QLatin1Char(' ') + g->GetText(m_colFecha, fila).trimmed() + QLatin1Char(' ') +
                         g->GetText(m_colHora, fila).trimmed();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every call answers; the services it refused are listed.
    const std::optional<QStringList> rechazados = GrillaAsignacion::Grabar(app, lote, servicios);
    QApplication::restoreOverrideCursor();
    if (!rechazados)
        return;   // the window keeps the values applied, to try again
    // Refused services bring a message but do not stop the closing: Exito becomes true and the
    // window closes as saved.
    if (!rechazados->isEmpty())
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudieron modificar los siguientes servicios:") + QChar(13) +
                                        rechazados->join(QChar(13)));
    if (tablero)
        tablero->Fijar("Exito", true);
    // The marks in Cambio are still set here, so HayCambiosSinGuardar would still answer true;
    // this is why the exit after saving differs from the plain close() used elsewhere.
    CerrarGuardado();
}

// Looks at the marks in the grid, so a value merely chosen in a combo and not yet applied does not
// count as work.
bool frmReintegrosPlantillasAsi::HayCambiosSinGuardar() const { return GrillaAsignacion::HayCambios(grdPrincipal, m_colCambio); }

void frmReintegrosPlantillasAsi::Cancelar()
{
    // Asked first: if the user decides to stay, neither Exito nor the window is touched.
    if (!PuedeSalir())
        return;
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", false);
    close();
}

void frmReintegrosPlantillasAsi::VerPlantilla()
{
    if (cmbPlantillas->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna plantilla seleccionada"));
        return;
    }
    // The window is created by its registered name; if that gives null, nothing opens. The
    // unique_ptr owns it until the end of this block, after the modal run is over.
    if (std::unique_ptr<Ventana> plantilla = RegistroVentanas::Crear("frmReintegrosPlantillasABM", this)) {
        plantilla->Fijar("Empresa", Empresa)
            .Fijar("Codigo", FuncionesVarias::ComboObtenerCodigo(cmbPlantillas))
            .Fijar("TipoOperacion", 2);
        Plataforma::MostrarModal(plantilla.get());
        plantilla->Descargar();
    }
}

// Shows the full name of the two abbreviated headings, "Cód." and "Cat.", while the pointer is on
// them.
void frmReintegrosPlantillasAsi::MostrarAyudaCabecera(int x, int y)
{
    if (m_modo != Modo::Caracteristicas)
        return;
    int col = -1, fila = -1;
    const bool enCelda = grdPrincipal->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
    QString ayuda;
    // Row 0 is the heading. The test col > 0 matters when a column was not found: its number may
    // be 0, which would otherwise match column 0.
    if (enCelda && fila == 0 && col > 0 && col == m_colCodigoCNRT)
        ayuda = QStringLiteral("Código de Identificación");
    else if (enCelda && fila == 0 && col > 0 && col == m_colCatering)
        ayuda = QStringLiteral("Cátering");
    // Set on every move, so that an empty text removes the help once the pointer leaves those
    // headings.
    grdPrincipal->setToolTip(ayuda);
}

ZOLM_VENTANA(frmReintegrosPlantillasAsi)

#include "moc_frmReintegrosPlantillasAsi.cpp"
