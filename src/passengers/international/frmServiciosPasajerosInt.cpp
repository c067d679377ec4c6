/*
 * Shows the passengers of one international service in an editable grid, marks them for
 * pre-boarding and saves them. One load call returns several results that must be read in a fixed
 * order: CargarListaPasajeros takes the first, and Form_Load and Recargar take or discard the
 * rest. Edits paint their row and leave the form with unsaved changes until GrabarPasajeros sends
 * the grid in one batch and the pre-boarding marks in a second. AplicacionExistente selects the
 * working mode, which decides the buttons shown and whether entry/exit cards can be printed.
 * m_cargando keeps writes made by the code from being taken for edits by the user.
 */
#include "frmServiciosPasajerosInt.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "passengers/international/TarjetaMigratoria.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPasajerosIntInterno {

// The month comes first, so a text that starts with 25 can't be parsed and gives an invalid date,
// which callers must test for.
QDateTime Salida(const QString& fecha) { return QDateTime::fromString(fecha.trimmed(), QStringLiteral("MM/dd/yyyy HH:mm")); }

// The departure as the calls write it.
Llamada& ConSalida(Llamada& llamada, const QString& fecha)
{
    // A departure that can't be parsed is passed on as the original text, so the call keeps the
    // same number of arguments either way.
    const QDateTime salida = Salida(fecha);
    return salida.isValid() ? llamada.FechaHora(salida) : llamada.Texto(fecha);
}

// The connection key every call of the saves ends with.
const QString kConexion = QStringLiteral("0");

} // namespace frmServiciosPasajerosIntInterno
} // namespace

const QColor frmServiciosPasajerosInt::kModificada(192, 255, 255);
const QColor frmServiciosPasajerosInt::kQuitada(255, 0, 0);
// Background of the pre-boarding cell when the cPreembarcado column of that row holds "1" at load
// time.
const QColor frmServiciosPasajerosInt::kPreembarcada(192, 255, 192);
const QColor frmServiciosPasajerosInt::kGrisImprime(212, 212, 212);
// Background of columns 25 and 26, which are locked on each row.
const QColor frmServiciosPasajerosInt::kGrisBloqueada(192, 192, 192);

// Builds the tab-separated text of a drop-down. Entry 0 of Descripciones is replaced by the blank,
// so entry n of the list is still entry n of Descripciones: with "", "A", "B" the text is a space,
// "A" and "B", each followed by a tab.
QString frmServiciosPasajerosInt::ListaCodigos::Items() const
{
    // The grid's lists skip empty items: the empty first one is a blank.
    QString texto = QStringLiteral(" ") + QChar(9);
    for (qsizetype i = 1; i < Descripciones.size(); ++i)
        texto += Descripciones[i] + QChar(9);
    return texto;
}

// Turns the text of a cell back into its place in the list, which CodigoEn then turns into a code.
// Blank and unknown texts both give 0, the blank entry.
int frmServiciosPasajerosInt::ListaCodigos::Posicion(const QString& descripcion) const
{
    const QString d = descripcion.trimmed();
    if (d.isEmpty())
        return 0;
    // The search starts at 1 because 0 is reserved for the blank; a miss returns -1, which the
    // next line turns into 0.
    const qsizetype i = Descripciones.indexOf(d, 1);
    return i > 0 ? int(i) : 0;
}

// Creates the controls and the layout and connects the signals. Data is loaded later, in
// Form_Load, where Parametros also gets its real value.
frmServiciosPasajerosInt::frmServiciosPasajerosInt(QWidget* padre)
    : ListaPasajeros(padre, QStringLiteral("Listado de Pasajeros Internacionales"), QStringLiteral("Servicios en Venta")),
      Parametros(nullptr)
{
    CrearCabecera();
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmbPaises = Control<CuadroCombo>("cmbPaises");
    cmbTarjetas = Control<CuadroCombo>("cmbTarjetas");
    chkSelTodo[0] = Control<QCheckBox>("chkSelTodo_0", QStringLiteral("Sel/Desel Todo"));
    chkSelTodo[1] = Control<QCheckBox>("chkSelTodo_1", QStringLiteral("Sel/Desel Todo (Preembarque)"));
    CrearGrilla();
    CmdPreembarcarCBarra = Control<QPushButton>("CmdPreembarcarCBarra", QStringLiteral("Lector C. B&arra"));
    cmdPasajeros = Control<QPushButton>("cmdPasajeros", QStringLiteral("Pasaje&ros"));
    cmdBusquedaPasajeros = Control<QPushButton>("cmdBusquedaPasajeros", QStringLiteral("&Buscar Pasajero"));
    cmdAgregarEncabezado = Control<QPushButton>("cmdAgregarEncabezado", QStringLiteral("&Datos Encabezado"));
    cmdAgregarPasajero = Control<QPushButton>("cmdAgregarPasajero", QStringLiteral("A&gregar Pasa&jero"));
    cmdQuitarPasajero = Control<QPushButton>("cmdQuitarPasajero", QStringLiteral("Habilitar/&Quitar"));
    cmdAgregarOcupacion = Control<QPushButton>("cmdAgregarOcupacion", QStringLiteral("Agregar &Ocupacion"));
    cmdAgregarPaises = Control<QPushButton>("cmdAgregarPaises", QStringLiteral("Agregar &Paises"));
    cmdImprimirVisas = Control<QPushButton>("cmdImprimirVisas", QStringLiteral("Impr. &Tarjetas E/S"));
    cmdImprimirBoardingPass = Control<QPushButton>("cmdImprimirBoardingPass", QStringLiteral("I&mpr. Boarding Pass"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar la grilla al portapapeles"));
    cmdPermisoAgregarPasajeroInt = Control<QPushButton>("cmdPermisoAgregarPasajeroInt", QString(), QStringLiteral("Agregar Pasajero Int"));
    cmdPermisoAgregarPasajeroInt->hide();

    namespace F = Formulario;
    F::Poner(fraDatosCab,
             F::Columna({F::Fila({"Empresa", lblEmpresa, "Servicio", lblServicio, "Fecha", lblFecha, "Pais", cmbPaises, "Tarjetas",
                                  cmbTarjetas, F::Estirar(), cmdImprimirVisas, cmdImprimirBoardingPass}),
                         F::Fila({cmdAgregarEncabezado, cmdAgregarPasajero, cmdQuitarPasajero, cmdAgregarOcupacion, cmdAgregarPaises,
                                  cmdPasajeros, cmdBusquedaPasajeros, CmdPreembarcarCBarra, F::Estirar()})}));
    F::Poner(this, F::Columna({fraDatosCab,
                               F::Fila({chkSelTodo[0], chkSelTodo[1], lblBusqueda, F::Estirar(), cmdCopiarAlPortapapeles}),
                               F::Control(grdPasajeros).Estira(1), fraBotones, panFondo}));
    resize(1300, 640);

    connect(CmdPreembarcarCBarra, &QPushButton::clicked, this, [this] {
        // The grid is saved before the reader opens because Recargar below replaces it with what
        // the server holds, and edits not yet stored would be lost. If the save returns false, the
        // reader doesn't open.
        if (!GrabarPasajeros())
            return;
        std::unique_ptr<Ventana> lector = RegistroVentanas::Crear("frmServiciosEmbarcarLectorBarra", this);
        if (!lector)
            return;
        lector->Fijar("Empresa", lblEmpresa->text()).Fijar("Servicio", lblServicio->text()).Fijar("Fecha", lblFecha->text());
        Plataforma::MostrarModal(lector.get());
        lector->Descargar();
        Recargar();
    });
    connect(cmdPasajeros, &QPushButton::clicked, this, [this] {
        std::unique_ptr<Ventana> seleccion = RegistroVentanas::Crear("frmSeleccionPasajero", this);
        if (!seleccion)
            return;
        seleccion->Fijar("AplicacionExistente", AplicacionExistente);
        Plataforma::MostrarModal(seleccion.get());
        seleccion->Descargar();
        // The list is read again once the modal window closes, so changes made there show up in
        // the grid.
        Recargar();
    });
    connect(cmdBusquedaPasajeros, &QPushButton::clicked, this, [this] {
        std::unique_ptr<Ventana> busqueda = RegistroVentanas::Crear("frmPasajerosIntBusqueda", this);
        if (!busqueda)
            return;
        Plataforma::MostrarModal(busqueda.get());
        busqueda->Descargar();
    });
    connect(cmdAgregarEncabezado, &QPushButton::clicked, this, &frmServiciosPasajerosInt::AbrirEncabezado);
    connect(cmdAgregarPasajero, &QPushButton::clicked, this, &frmServiciosPasajerosInt::AgregarPasajero);
    connect(cmdQuitarPasajero, &QPushButton::clicked, this, &frmServiciosPasajerosInt::QuitarHabilitarPasajero);
    connect(cmdAgregarOcupacion, &QPushButton::clicked, this, &frmServiciosPasajerosInt::AgregarOcupacion);
    connect(cmdAgregarPaises, &QPushButton::clicked, this, &frmServiciosPasajerosInt::AgregarPaises);
    connect(cmdImprimirVisas, &QPushButton::clicked, this, &frmServiciosPasajerosInt::ImprimirTarjetasES);
    connect(cmdImprimirBoardingPass, &QPushButton::clicked, this, &frmServiciosPasajerosInt::EmitirBoardingPass);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPasajeros, false); });
    // clicked fires for the user's clicks and not for setChecked, so code can update these boxes
    // without rewriting the whole column.
    for (int i = 0; i < 2; ++i)
        connect(chkSelTodo[i], &QCheckBox::clicked, this, [this, i] { chkSelTodo_Click(i); });
    // The passengers' data and pre-boarding marks; the rest picks what to print.
    VigilarCambios({grdPasajeros, chkSelTodo[1]});
    NoSonCambios({cmbPaises, cmbTarjetas, chkSelTodo[0]});

    connect(grdPasajeros, &vaSpread::Change, this, [this](int col, int fila) {
        // Filling the grid from code isn't an edit, so nothing is marked while a load is running.
        if (m_cargando)
            return;
        // Names go in capitals when the company writes them so.
        if (col == cNombre && (Parametros.ApellidoMayus == 1 || Parametros.NombreMayus == 1)) {
            const QString texto = grdPasajeros->GetText(col, fila);
            if (texto != texto.toUpper()) {
                // The flag is raised around SetText so that a Change caused by this write is
                // ignored and the handler doesn't run inside itself.
                m_cargando = true;
                grdPasajeros->SetText(col, fila, texto.toUpper());
                m_cargando = false;
            }
        }
        cmdCancelar->show();
        // A change in column 1 or 2 reveals the cancel button but doesn't mark the row as
        // modified.
        if (col > 2)
            MarcarFilaModificada(fila);
    });
    connect(grdPasajeros, &vaSpread::ButtonClicked, this, [this](int col, int fila, int) {
        if (col == cImprime)
            PintarFilaSeleccionada(fila);
        else if (col == cPreembarque)
            PintarPreembarque(fila);
    });
    connect(grdPasajeros, &vaSpread::DblClick, this, [this](int col, int fila) {
        // Row 0 is the header; a double click on a passenger row does nothing here.
        if (fila != 0 || col < 1)
            return;
        if (col == cImprime || col == cPreembarque) {
            InvertirColumnaMarca(col);
            ActualizarMarcarTodos(col == cImprime ? 0 : 1);
        }
        m_grilla.OrdenarFilasGrilla(col);
    });
    connect(grdPasajeros, &vaSpread::LeaveCell, this, [this](int col, int fila, int, int nuevaFila, bool*) {
        if (grdPasajeros->MaxRows() < 1)
            return;
        if (col == cNacimiento)
            SalirDeFechaNacimiento(fila);
        // The button depends on the current row, so it is refreshed just when the row really
        // changes. A new row of 0 or less isn't a passenger.
        if (nuevaFila != fila && nuevaFila > 0)
            ActualizarBotonQuitar(nuevaFila);
    });
    connect(grdPasajeros, &vaSpread::MouseDown, this, [this](int boton, int, int x, int y) {
        int col = 0, fila = 0;
        if (boton != 1 || !grdPasajeros->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
            return;
        // A drag can start only from an empty ticket cell, that is, from a passenger who has no
        // ticket yet.
        if (fila < 1 || !Celda(cBoleto, fila).isEmpty() || col != cBoleto)
            return;
        grdPasajeros->SetActiveCell(col, fila);
        // The source row is remembered here because the drop event brings just the target
        // position.
        FilaOrigenArrastre = fila;
        grdPasajeros->Drag(1);
    });
    connect(grdPasajeros, &vaSpread::DragDrop, this, [this](QWidget*, int x, int y) {
        int col = 0, fila = 0;
        if (!grdPasajeros->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
            return;
        // The active column is kept at 1 or more. A drop on the header moves the active cell but
        // passes no data.
        grdPasajeros->SetActiveCell(qMax(1, col), fila);
        if (fila > 0)
            PasarDatosPasajero(fila);
    });
}

// Defined here, where TarjetaMigratoria is a complete type, as the owning pointer Tarjetas needs
// in order to delete its object.
frmServiciosPasajerosInt::~frmServiciosPasajerosInt() = default;

QString frmServiciosPasajerosInt::Celda(int col, int fila) const { return grdPasajeros->GetText(col, fila).trimmed(); }

// Finds the column by its heading instead of by a fixed number. Unlike Celda it returns the text
// untrimmed, and an unknown heading gives an empty string.
QString frmServiciosPasajerosInt::CeldaDe(const QString& encabezado, int fila) const
{
    QString nombre = encabezado;
    const int col = FuncionesVarias::GrillaBuscarColumna(grdPasajeros, nombre);
    return col > 0 ? grdPasajeros->GetText(col, fila) : QString();
}

// Opens the form in a strict order: the parameters and the window mode first, then the load call,
// then its remaining results one after another. Moving one of the reading steps would make the
// others read the wrong result.
bool frmServiciosPasajerosInt::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    Parametros = clsPasajerosParametros(Aplicacion());
    Parametros.CargarParametros2(Empresa, QStringLiteral("I"), QStringLiteral("V"));
    AjustarVentana();
    MostrarServicio(frmServiciosPasajerosIntInterno::Salida(Fecha));
    // Sorting by header only: typed keys edit the cells.
    m_grilla.SetGrilla(grdPasajeros);
    m_grilla.SetLabelBusqueda(lblBusqueda);
    CargarListaPasajeros();
    CargarListas();
    ConfigurarFechasNacimiento();
    // With no passengers there is no row to inspect, so the bar code reader is disabled instead of
    // setting the remove button for row 1.
    if (grdPasajeros->MaxRows() < 1)
        HabilitarLectorBarra(false);
    else
        ActualizarBotonQuitar(1);
    if (AplicacionExistente == 2) {
        // The card object exists in mode 2 only; in the other modes the pointer isn't set here and
        // the controls for printing cards are hidden.
        Tarjetas = std::make_unique<TarjetaMigratoria>();
        CargarRutinasParametros();
        CargarDatosAgencia();
    } else {
        // Mode 2 reads the routine parameters from this result. The other modes skip it, so that
        // CargarDatosAgencia finds its own result next in both branches.
        OmitirResultado();
        CargarDatosAgencia();
        MostrarImprimirTarjetas(false);
    }
    ClsAplicacion* app = Aplicacion();
    // A result without rows clears the value, while a missing result leaves it as it was.
    if (LeerSiguiente())
        RutinaVisaBrasil = app->cantidad() > 0 ? app->Campo(QStringLiteral("RutinaVisaBrasil")).trimmed() : QString();
    if (LeerSiguiente() && app->cantidad() > 0) {
        EmpresaTransportista = app->Campo(QStringLiteral("Empresa")).trimmed();
        NumeroInterno = app->Campo(QStringLiteral("NumeroInterno")).trimmed();
    }
    // Moves past the results nobody reads, so that none is still pending when the next call is
    // sent.
    while (app->HayMasResultados())
        ;
    grdPasajeros->setFocus();
    return true;
}

// Moves to the next result of the load call and reads it. True means that a result was there, not
// that it has rows, so callers check cantidad() before using its fields.
bool frmServiciosPasajerosInt::LeerSiguiente()
{
    ClsAplicacion* app = Aplicacion();
    if (!app->HayMasResultados())
        return false;
    app->ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    return true;
}

// The order of the test matters: m_filasSinGrabar is set during the save, and after an early
// failure it may still hold the value of a previous one. Rows the server didn't store make this
// false even when the save itself returned true.
bool frmServiciosPasajerosInt::Aceptar() { return GrabarPasajeros() && !m_filasSinGrabar; }

// Mode 1 shows the lower button bar and hides the passenger selection and boarding pass buttons;
// mode 2 shows the other panel and gives the grid more height. Other values change nothing.
void frmServiciosPasajerosInt::AjustarVentana()
{
    if (AplicacionExistente == 1) {
        fraBotones->show();
        cmdTraficoAcepta->setEnabled(true);
        panFondo->hide();
        grdPasajeros->setMinimumHeight(278);
        cmdPasajeros->hide();
        cmdImprimirBoardingPass->hide();
    } else if (AplicacionExistente == 2) {
        fraBotones->hide();
        panFondo->show();
        grdPasajeros->setMinimumHeight(338);
    }
}

// The button and the tick column go together, since the ticks choose which cards to print.
void frmServiciosPasajerosInt::MostrarImprimirTarjetas(bool visible)
{
    cmdImprimirVisas->setVisible(visible);
    grdPasajeros->SetColHidden(cImprime, !visible);
}

// Sends the load call, fills the grid with its first result and then sets cell types, locks,
// colours, hidden columns and widths. The later results stay pending, so the caller must read or
// discard them.
void frmServiciosPasajerosInt::CargarListaPasajeros()
{
    ClsAplicacion* app = Aplicacion();
    m_cargando = true;
    Llamada diseno(QStringLiteral("frmServiciosPasajerosInt_Dsgn10"));
    diseno.Texto(Empresa).Texto(Servicio);
    frmServiciosPasajerosIntInterno::ConSalida(diseno, Fecha).Texto(app->Agencia);
    app->CargarSQLMR(grdPasajeros, false, false, diseno, false);
    grdPasajeros->SetOperationMode(ModoOperacion::Normal);
    grdPasajeros->SetBlockMode(false);
    const int filas = grdPasajeros->MaxRows();
    const int columnas = grdPasajeros->MaxCols();
    // The blocks below run from row 1 to the last row, so an empty list has to skip them.
    if (filas > 0) {
        grdPasajeros->Celdas(cImprime, 1, cImprime, filas)
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckCenter(true)
            .SetBackColor(kGrisImprime);
        grdPasajeros->Celdas(cPreembarque, 1, cPreembarque, filas)
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckCenter(true)
            .SetBackColor(Qt::white);
        grdPasajeros->Celdas(cOrden, 1, cBoleto, filas).SetTypeHAlign(AlineacionH::Centro).SetLock(true);
        // Info columns of the ticket, not typed.
        if (columnas >= 26)
            grdPasajeros->Celdas(22, 1, 24, filas).SetLock(true);
    }
    // Numbers the rows from the first one without a number to the end, using the row index: with
    // 40 rows and the first gap at 38, those rows get 38, 39 and 40. A result below 1 skips the
    // loop.
    for (int f = PrimeraFilaSinNumero(); f >= 1 && f <= filas; ++f)
        grdPasajeros->SetText(cOrden, f, QString::number(f));
    for (int f = 1; f <= filas; ++f) {
        // Cells holding nothing but spaces become truly empty, from the name column onwards.
        for (int c = cNombre; c <= columnas; ++c)
            if (grdPasajeros->GetText(c, f).trimmed().isEmpty())
                grdPasajeros->SetText(c, f, QString());
        if (columnas >= 26)
            grdPasajeros->Celdas(25, f, 26, f).SetLock(true).SetBackColor(kGrisBloqueada);
        if (Celda(cPreembarcado, f) == QLatin1String("1"))
            grdPasajeros->Celda(cPreembarque, f).SetBackColor(kPreembarcada);
    }
    // These columns stay in the grid because the code may still read them by number; they are just
    // not shown. The test guards against a result with fewer columns.
    for (int c : {19, 20, 21, 3})
        if (c <= columnas)
            grdPasajeros->SetColHidden(c, true);
    for (int c = 27; c <= columnas; ++c)
        grdPasajeros->SetColHidden(c, true);
    if (columnas >= cNombre) {
        // qMax sets a minimum width and keeps a column that is already wider.
        grdPasajeros->SetColWidth(cNombre, qMax(30.0, grdPasajeros->ColWidth(cNombre)));
        grdPasajeros->SetColWidth(cNacimiento, qMax(11.0, grdPasajeros->ColWidth(cNacimiento)));
        for (int c : {cNacionalidad, cPaisResidencia, cTipoDoc, cTipoDoc2, cOcupacion, cEstadoCivil})
            grdPasajeros->SetColWidth(c, qMax(16.0, grdPasajeros->ColWidth(c)));
    }
    // The flag drops only after the last write to the grid, and the fresh contents then count as
    // saved.
    m_cargando = false;
    CambiosGuardados();
}

// Repeats the loading part of Form_Load without the parameters or the window mode. Unsaved edits
// in the grid are lost, so callers that need them save first.
void frmServiciosPasajerosInt::Recargar()
{
    CargarListaPasajeros();
    CargarListas();
    ConfigurarFechasNacimiento();
    // The reloaded grid shows every column again: the office prints no cards.
    if (AplicacionExistente != 2)
        MostrarImprimirTarjetas(false);
    ClsAplicacion* app = Aplicacion();
    // The agency and routine values were read when the form opened, so the results left over here
    // are discarded.
    while (app->HayMasResultados())
        ;
    // Without an active row the button is set for row 1.
    if (grdPasajeros->MaxRows() > 0)
        ActualizarBotonQuitar(qMax(1, grdPasajeros->ActiveRow()));
}

// Index 0 drives the print column and index 1 the pre-boarding column, and each row gets the state
// of the box.
void frmServiciosPasajerosInt::chkSelTodo_Click(int indice)
{
    const int filas = grdPasajeros->MaxRows();
    if (filas < 1)
        return;
    const QString valor = chkSelTodo[indice]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const int col = indice == 0 ? cImprime : cPreembarque;
    for (int f = 1; f <= filas; ++f)
        grdPasajeros->SetText(col, f, valor);
}

// Turns a grid row into its store call, or returns nullopt if a required value fails the check.
// The arguments are positional, so their order must not change.
std::optional<Llamada> frmServiciosPasajerosInt::ArmarFilaPasajero(int fila)
{
    if (!ValidarDatosObligatorios(fila))
        return std::nullopt;
    // A passenger without a ticket is sent with the negative row number, for example -7 for row 7,
    // which keeps such rows distinct within one save.
    const QString boleto = Celda(cBoleto, fila);
    // An empty birth date is replaced by a fixed default date in the call, while the cell stays
    // empty.
    const QString nacimiento = Celda(cNacimiento, fila);
    const QString preembarque = Celda(cNroPreembarque, fila);
    Llamada l(QStringLiteral("Servicios_PasajerosInt_Tmp_In6"));
    l.Texto(Empresa).Texto(Servicio);
    // Listed values are sent as codes: the text is looked up with Posicion and then turned into a
    // code with CodigoEn, so a text that isn't in the list is sent as the blank entry. The seat
    // goes through toInt, which gives 0 for an empty or non-numeric cell.
    frmServiciosPasajerosIntInterno::ConSalida(l, Fecha)
        .Texto(boleto.isEmpty() ? QString::number(-fila) : boleto)
        .Texto(Celda(cNombre, fila))
        .Texto(nacimiento.isEmpty() ? QStringLiteral("01/01/1900") : nacimiento)
        .Texto(Nacionalidades.CodigoEn(Nacionalidades.Posicion(Celda(cNacionalidad, fila))))
        .Texto(Celda(cOcupacion, fila))
        .Texto(grdPasajeros->GetText(cSexo, fila))
        .Texto(TiposDocumento.CodigoEn(TiposDocumento.Posicion(Celda(cTipoDoc, fila))))
        .Texto(Celda(cNroDoc, fila))
        .Texto(PaisesResidencia.CodigoEn(PaisesResidencia.Posicion(Celda(cPaisResidencia, fila))))
        .Texto(Aplicacion()->Usuario)
        .Texto(grdPasajeros->GetText(cOrden, fila))
        .Texto(Celda(cTelefono, fila))
        .Texto(EstadosCiviles.CodigoEn(EstadosCiviles.Posicion(Celda(cEstadoCivil, fila))))
        .Texto(QString::number(EstadoFila(fila)))
        .Texto(preembarque.isEmpty() ? QStringLiteral("0") : preembarque)
        .Texto(QString::number(Celda(cButaca, fila).toInt()))
        .Texto(TiposDocumento2.CodigoEn(TiposDocumento2.Posicion(Celda(cTipoDoc2, fila))))
        .Texto(Celda(cNroDoc2, fila))
        .Texto(QString())
        .Texto(frmServiciosPasajerosIntInterno::kConexion);
    return l;
}

// Saves in two separate batches, the passengers first and their pre-boarding marks second, so a
// failure in the second leaves the passengers stored. Returns true only if both were accepted,
// though the server may still have left out some rows, which m_filasSinGrabar records.
bool frmServiciosPasajerosInt::GrabarPasajeros()
{
    namespace I = frmServiciosPasajerosIntInterno;
    ClsAplicacion* app = Aplicacion();
    LoteLlamadas pasajeros;
    // The batch runs in this order: the clearing call, one call per row and the Alta6 call that
    // closes it, all with the same connection key.
    pasajeros << Llamada(QStringLiteral("Servicios_PasajerosInt_Tmp_Del")).Texto(QString()).Texto(I::kConexion);
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f) {
        // The batch is only being built here, so an invalid row ends the save before anything is
        // sent.
        const std::optional<Llamada> fila = ArmarFilaPasajero(f);
        if (!fila) {
            grdPasajeros->setFocus();
            return false;
        }
        pasajeros << *fila;
    }
    Llamada alta(QStringLiteral("Servicios_PasajerosInt_Alta6"));
    alta.Texto(Empresa).Texto(Servicio);
    I::ConSalida(alta, Fecha).Texto(QString()).Texto(I::kConexion);
    pasajeros << alta;
    const RespuestaGrabacion lista = RespuestaGrabacion::Grabar(*app, pasajeros);
    if (!lista.Informar(QStringLiteral("No se pudo grabar la lista de pasajeros")))
        return false;
    // Stored, but for the rows the server names: they are told once the rest is done.
    const QString sinGrabar = lista.Mensaje().trimmed();
    // An accepted save can still carry a message, and any text in it counts as rows left out.
    // Aceptar reads this flag afterwards.
    m_filasSinGrabar = !sinGrabar.isEmpty();
    CambiosGuardados();

    // The passengers are stored: a failure from here on says so.
    LoteLlamadas preembarque;
    preembarque << Llamada(QStringLiteral("Servicios_PasajerosInt_Preemb_Tmp_Del")).Texto(I::kConexion);
    QString falla;
    bool preembarcados = false;
    // If the marks can't be put together, the batch isn't sent and the reason is taken from the
    // batch itself; otherwise it comes from the server's reply.
    if (!ArmarPreembarque(preembarque)) {
        falla = preembarque.Falla();
    } else {
        preembarque << Llamada(QStringLiteral("Servicios_PasajerosInt_Preemb_Ins")).Texto(I::kConexion);
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*app, preembarque);
        preembarcados = r.Aceptada();
        falla = r.Mensaje();
    }
    // The reason is added after a colon only when there is one, so the message doesn't end in an
    // empty explanation.
    if (!preembarcados)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se grabaron los datos de los pasajeros, pero no el preembarque")
                                        + (falla.trimmed().isEmpty() ? QString() : QStringLiteral(": ") + falla.trimmed()));
    if (m_filasSinGrabar)
        FuncionesVarias::MostrarMensaje(sinGrabar);
    // The grid shows again what the server holds, so a new save does not add the new passengers twice.
    if (!preembarcados || m_filasSinGrabar)
        Recargar();
    // Rows left out don't change this result; Aceptar adds that condition, while the bar code
    // reader goes ahead without it.
    return preembarcados;
}

ZOLM_VENTANA(frmServiciosPasajerosInt)

#include "moc_frmServiciosPasajerosInt.cpp"
