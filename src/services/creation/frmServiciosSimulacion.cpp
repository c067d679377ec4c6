/*
 * Lets the user simulate services for a date range, see them in a grid and have the database
 * create them. CrearSimulacion has the simulation built, CargarGrilla shows the stored rows in
 * GR_SimSer, and PonerALaVenta checks those rows before asking for the real services. Command3D3
 * carries the state between these steps: loading rows enables it and editing either date disables
 * it, so a grid made for one range is not put on sale under another. Leaving goes through Volver,
 * which has the simulation deleted and hides the window, with Exito still there for the caller to
 * read.
 */
#include "frmServiciosSimulacion.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/ImagenesPlanificacion.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosSimulacionInterno {

// The busy pointer while it lives.
struct Ocupado {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
    // gives it on every way out of the block, and copying is forbidden because a copy would
    // restore twice.
    Ocupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ocupado() { QApplication::restoreOverrideCursor(); }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;
};

// A date as the simulation takes it: day first, with its trailing blank.
QString FechaSimulacion(const QDate& fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy")) + u' '; }

} // namespace frmServiciosSimulacionInterno
} // namespace

frmServiciosSimulacion::frmServiciosSimulacion(QWidget* padre)
    : Ventana(padre, QStringLiteral("Creación de una Simulación"))
{
    // Alt+F4 is dealt with in keyReleaseEvent instead, so that it leaves through Volver and the
    // simulation is deleted as with the button.
    Opciones.AltF4 = TeclaAltF4::Nada;
    lblFecIni = Control<QLabel>("lblFecIni", QStringLiteral("Fecha &desde"));
    C_FecIni = Control<fpDateTime>("C_FecIni");
    lblFecIni->setBuddy(C_FecIni);
    lblFecFin = Control<QLabel>("lblFecFin", QStringLiteral("Fecha &hasta"));
    C_FecFin = Control<fpDateTime>("C_FecFin");
    lblFecFin->setBuddy(C_FecFin);
    cmdIgual = Control<QToolButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    Command3D1 = Control<QPushButton>("Command3D1", QStringLiteral("&Crear Simulación"));
    Command3D3 = Control<QPushButton>("Command3D3", QStringLiteral("&Poner a la Venta"));
    Command3D2 = Control<QPushButton>("Command3D2", QStringLiteral("&Volver"));
    GR_SimSer = Control<vaSpread>("GR_SimSer");
    lblTituloBusqueda = Control<QLabel>("lblTituloBusqueda", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    QFont negrita = lblBusqueda->font();
    negrita.setBold(true);
    lblBusqueda->setFont(negrita);
    cmdCopiarAlPortapapeles = Control<QToolButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(ImagenesPlanificacion::Copiar());
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));

    auto* fechas = new QHBoxLayout;
    fechas->addWidget(lblFecIni);
    fechas->addWidget(C_FecIni);
    fechas->addSpacing(12);
    fechas->addWidget(lblFecFin);
    fechas->addWidget(C_FecFin);
    fechas->addWidget(cmdIgual);
    fechas->addStretch(1);
    fechas->addWidget(Command3D1);
    fechas->addWidget(Command3D3);
    fechas->addWidget(Command3D2);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(lblTituloBusqueda);
    busqueda->addWidget(lblBusqueda, 1);
    busqueda->addWidget(cmdCopiarAlPortapapeles);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(fechas);
    capa->addWidget(GR_SimSer, 1);
    capa->addLayout(busqueda);
    resize(1120, 640);

    // The rows in the grid belong to the old start date, so they may not be put on sale until a
    // new simulation is loaded. The new text also earns a new warning from eventFilter if it is
    // wrong.
    connect(C_FecIni, &QLineEdit::textChanged, this, [this] {
        Command3D3->setEnabled(false);
        m_inicioAvisado = false;
    });
    connect(C_FecFin, &QLineEdit::textChanged, this, [this] { Command3D3->setEnabled(false); });
    C_FecIni->installEventFilter(this);
    C_FecFin->installEventFilter(this);
    connect(cmdIgual, &QToolButton::clicked, this, [this] { C_FecFin->SetFecha(C_FecIni->Fecha()); });
    connect(Command3D1, &QPushButton::clicked, this, &frmServiciosSimulacion::CrearSimulacion);
    connect(Command3D3, &QPushButton::clicked, this, &frmServiciosSimulacion::PonerALaVenta);
    connect(Command3D2, &QPushButton::clicked, this, &frmServiciosSimulacion::Volver);
    connect(cmdCopiarAlPortapapeles, &QToolButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(GR_SimSer, false); });
    // Row 0 is the header: a click there picks the column to search and a double click sorts by
    // it. objGrilla does not exist until the first show, hence the null test here and in the two
    // handlers below.
    connect(GR_SimSer, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && objGrilla) {
            objGrilla->SetColumnaBusqueda(col);
            objGrilla->SetearColumnaBusqueda();
        }
    });
    connect(GR_SimSer, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && objGrilla)
            objGrilla->OrdenarFilasGrilla(col);
    });
    // The handler receives the key by pointer, and writing 0 to it consumes the key once the
    // search has used it. Backspace, Escape and everything from the space up go to the search;
    // other control codes, such as Enter's 13, are left for the grid.
    connect(GR_SimSer, &vaSpread::KeyPress, this, [this](int* codigo) {
        const int c = *codigo;
        if (objGrilla && (c == Plataforma::Tecla::Retroceso || c == Plataforma::Tecla::Escape || c >= Plataforma::Tecla::Espacio)) {
            objGrilla->ProcesarBusqueda(c);
            *codigo = 0;
        }
    });
    NoSonCambios({this});
}

frmServiciosSimulacion::~frmServiciosSimulacion()
{
    // The controls outlive this part of the window: what they signal while they go reaches nothing.
    for (QObject* hijo : findChildren<QObject*>()) {
        hijo->removeEventFilter(this);
        hijo->disconnect(this);
    }
}

// The range starts today and the end stays empty, so ValidarRango refuses to go on until the user
// has given an end date.
bool frmServiciosSimulacion::Form_Load()
{
    FuncionesVarias::ConfigurarFecha(C_FecIni);
    FuncionesVarias::ConfigurarFecha(C_FecFin);
    C_FecIni->SetFecha(RelojSistema::Hoy());
    C_FecFin->SetFecha(QDate());
    Command3D3->setEnabled(false);
    return true;
}

void frmServiciosSimulacion::showEvent(QShowEvent* evento)
{
    Ventana::showEvent(evento);
    // A show event comes again each time the window is shown after being hidden; the flag keeps
    // the grid load and the search helper to the first one.
    if (m_activada)
        return;
    m_activada = true;
    C_FecIni->setFocus();
    CargarGrilla();
    objGrilla = std::make_unique<clsGrilla>();
    objGrilla->SetGrilla(GR_SimSer);
    objGrilla->SetLabelBusqueda(lblBusqueda);
    objGrilla->SetColumnaBusqueda(1);
}

void frmServiciosSimulacion::keyReleaseEvent(QKeyEvent* evento)
{
    // Bit 4 of the Visual Basic shift mask is Alt, so this is Alt+F4, acted on when F4 is
    // released.
    if (evento->key() == Qt::Key_F4 && (Plataforma::EstadoShiftVb(evento) & 4)) {
        Volver();
        return;
    }
    Ventana::keyReleaseEvent(evento);
}

// Watches both date boxes for the loss of focus. The warning needs some text in the end box as
// well as an invalid start, so a user who leaves the start while the end is still empty is not
// disturbed. The wording depends on which box was left.
bool frmServiciosSimulacion::eventFilter(QObject* objeto, QEvent* evento)
{
    // Said once for a start the user left without a date, after the leave is
    // done (the click that left the box reaches its target).
    if (evento->type() == QEvent::FocusOut && (objeto == C_FecIni || objeto == C_FecFin) && !m_inicioAvisado
        && !C_FecFin->text().trimmed().isEmpty() && !C_FecIni->Fecha().isValid()) {
        // Raised before the message is queued, because the message box itself takes the focus away
        // and would otherwise set off a second warning. Only a change in the start's text lowers
        // it again.
        m_inicioAvisado = true;
        const QString texto = QStringLiteral("Fecha incorrecta\r")
                              + (objeto == C_FecIni ? QStringLiteral("Debe ser del tipo día/mes/año")
                                                    : QStringLiteral("Debe ser dia/mes/año"));
        QTimer::singleShot(0, this, [texto] { Plataforma::MostrarMensaje(texto); });
    }
    return Ventana::eventFilter(objeto, evento);
}

// Always gives exactly three characters: a longer text is cut, and a shorter one is filled with
// blanks, so "AB" becomes "AB ".
QString frmServiciosSimulacion::Codigo3() const { return Empresa.left(3).leftJustified(3, u' '); }

// Reckons 1.25 seconds a row and rounds down in the largest unit that fits. 40 rows make 50
// seconds; 100 rows make 125 seconds, shown as 2 minutes; 2880 rows make 3600 seconds, shown as 1
// hour.
QString frmServiciosSimulacion::DuracionEstimada(int filas)
{
    const double segundos = filas / 2.0 * 2.5;
    if (segundos / 60.0 < 1.0)
        return QString::number(qint64(std::floor(segundos))) + QStringLiteral(" segundos");
    if (segundos / 60.0 >= 60.0)
        return QString::number(qint64(std::floor(segundos / 3600.0))) + QStringLiteral(" horas");
    return QString::number(qint64(std::floor(segundos / 60.0))) + QStringLiteral(" minutos");
}

// Shows only the first problem found. A range of a single day passes. The length is counted in
// calendar months without looking at the days: January 2024 to January 2025 gives 12 and passes,
// while January 2024 to February 2025 gives 13 and is refused.
bool frmServiciosSimulacion::ValidarRango()
{
    QString mensaje;
    const QDate desde = C_FecIni->Fecha(), hasta = C_FecFin->Fecha();
    if (C_FecIni->text().trimmed().isEmpty() || C_FecFin->text().trimmed().isEmpty() || !desde.isValid()
        || !hasta.isValid())
        mensaje = QStringLiteral("No ingreso una fecha correcta");
    else if (desde > hasta)
        mensaje = QStringLiteral("La fecha final debe ser mayor a la fecha inicial");
    else if ((hasta.year() * 12 + hasta.month()) - (desde.year() * 12 + desde.month()) > 12)
        mensaje = QStringLiteral("El rango de fechas debe ser menor a 12 meses");
    if (mensaje.isEmpty())
        return true;
    Plataforma::MostrarMensaje(mensaje);
    return false;
}

// A negative search result becomes 0, so callers can use the column directly as a condition and
// skip the work when the header is not in the grid.
int frmServiciosSimulacion::Columna(const char* columna) const
{
    QString nombre = QLatin1String(columna);
    return std::max(FuncionesVarias::GrillaBuscarColumna(GR_SimSer, nombre), 0);
}

// A value that cannot be read comes back as an empty string, which equals neither "0" nor "1", so
// the tests made on it simply do not hold.
QString frmServiciosSimulacion::Dato(const char* columna, int fila) const
{
    return FuncionesVarias::GrillaDatoLeer(GR_SimSer, QString::fromUtf8(columna), fila).value_or(QString());
}

void frmServiciosSimulacion::CargarGrilla()
{
    frmServiciosSimulacionInterno::Ocupado ocupado;
    Aplicacion()->CargarSQL(GR_SimSer, Llamada(QStringLiteral("MODELOS_SIMULACION_GRILLA2")).Texto(Empresa),
                                   false, true);
    const int filas = GR_SimSer->MaxRows();
    Command3D3->setEnabled(filas > 0);
    if (filas == 0)
        return;
    // The first row speaks for the whole grid: "0" in it hides the order column for all rows.
    if (Dato("OrdenSalidaAuto", 1).trimmed() == QLatin1String("0"))
        if (const int orden = Columna("Nro. Orden"))
            GR_SimSer->SetColHidden(orden, true);
    for (const char* centrada : {"Servicio", "PreVinc Serv."})
        if (const int col = Columna(centrada))
            GR_SimSer->Celdas(col, 1, col, filas).SetTypeHAlign(AlineacionH::Centro);
    for (const auto& [columna, ancho] : {std::pair{"PreVinc Serv.", 13.0}, {"Existe PreVinc.", 13.0}, {"Nro. Orden", 9.0}})
        if (const int col = Columna(columna))   // never narrower than its header
            GR_SimSer->SetColWidth(col, std::max(ancho, GR_SimSer->MaxTextColWidth(col)));
}

void frmServiciosSimulacion::CrearSimulacion()
{
    namespace I = frmServiciosSimulacionInterno;
    if (!ValidarRango())
        return;
    const QDate desde = C_FecIni->Fecha(), hasta = C_FecFin->Fecha();
    // Writing the parsed dates back may change the text and so disable Command3D3; CargarGrilla
    // settles the button again further down.
    C_FecIni->SetFecha(desde);
    C_FecFin->SetFecha(hasta);
    // A start of today is accepted; only earlier days are refused.
    if (desde < RelojSistema::Hoy()) {
        Plataforma::MsgBox(QStringLiteral("La fecha de inicio no Puede Ser Menor a la Actual"), vb::vbCritical,
                           QStringLiteral("Atencion"));
        return;
    }
    int respuesta = 0;
    {
        // The inner block ends the busy pointer before any of the messages below is shown.
        I::Ocupado ocupado;
        respuesta = Aplicacion()->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Modelos_Simulacion_Crear5"))
                                                         .Texto(Codigo3())
                                                         .Texto(I::FechaSimulacion(desde))
                                                         .Texto(I::FechaSimulacion(hasta)));
    }
    // Answers 1 and 2 are warnings about some of the models, not failures: the grid is loaded
    // afterwards in either case.
    if (respuesta == 1)
        Plataforma::MsgBox(
            QStringLiteral("Algunos de los modelos no tienen informadas Horas Pactadas, y no generarán servicios."),
            vb::vbExclamation);
    else if (respuesta == 2)
        Plataforma::MsgBox(
            QStringLiteral("Algunos de los modelos no tienen informados Kilómetros Pactados, y no generarán servicios."),
            vb::vbExclamation);
    CargarGrilla();
    // A simulation that failed leaves the old one in the grid: it is not offered for this range.
    if (respuesta < 0)
        Command3D3->setEnabled(false);
}

// Runs every check before asking for confirmation, so nothing is sent to the database while a row
// is in doubt. The checks read the grid as loaded, and a single bad row stops the whole batch.
void frmServiciosSimulacion::PonerALaVenta()
{
    namespace I = frmServiciosSimulacionInterno;
    const int filas = GR_SimSer->MaxRows();
    if (filas == 0 || !Command3D3->isEnabled())
        return;
    if (!ValidarRango())
        return;
    for (int f = 1; f <= filas; ++f) {
        if (Dato("Repetido", f).trimmed() == QLatin1String("1")) {
            Plataforma::MostrarMensaje(QStringLiteral("El Servicio para el ") + Dato("Fecha", f) + QStringLiteral(" ya existe!!!"));
            return;
        }
    }
    for (int f = 1; f <= filas; ++f) {
        if (!Dato("PreVinc Serv.", f).trimmed().isEmpty() && Dato("Existe PreVinc.", f).trimmed() == QLatin1String("0")) {
            // Takes the user to the offending row before the message names it. Only rows with a
            // prelinked service are tested, and the first one lacking its counterpart ends the
            // run.
            GR_SimSer->SetActiveCell(1, f);
            Plataforma::MostrarMensaje(QStringLiteral("El servicio ") + Dato("Servicio", f) + QStringLiteral(" del ")
                                       + Dato("Fecha", f)
                                       + QStringLiteral(" está PREVINCULADO, pero NO existe su contraparte en la simulación.\r\n"
                                                        "Verifique los modelos ACTIVOS y su rango de vigencia."));
            return;
        }
    }
    if (Plataforma::MsgBox(QStringLiteral("El proceso tendrá una duración mínima de ") + DuracionEstimada(filas)
                               + QStringLiteral("\r\n¿Desea continuar?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"))
        != vb::vbYes)
        return;
    ClsAplicacion* app = Aplicacion();
    int respuesta = 0;
    {
        I::Ocupado ocupado;
        respuesta = app->EjecutarSQL(
            Llamada::ConRetorno(QStringLiteral("Servicios_Crear13")).Texto(Empresa).Texto(app->Usuario));
    }
    // The driver's error has been shown and nothing was created: the simulation stays to be put on sale again.
    if (respuesta < 0)
        return;
    // Answers 0 and 11 both set Exito; 14 and unknown codes leave it as it was. All of them go on
    // to the two calls that follow, so the window closes even after a refusal, and only a negative
    // answer keeps it open.
    switch (respuesta) {
    case 0:
        Plataforma::MostrarMensaje(QStringLiteral("Servicio creado"));
        Exito = true;
        break;
    case 11:
        Plataforma::MostrarMensaje(
            QStringLiteral("El recorrido se encuentra inhabilitado. No se puede poner a la venta el servicio"));
        Exito = true;
        break;
    case 14:
        Plataforma::MostrarMensaje(QStringLiteral("No se pueden hacer simulaciones de servicios PRE-VINCULADOS\r\n"
                                                  " si no están ambos servicios relacionados."));
        break;
    default:
        Plataforma::MostrarMensaje(QStringLiteral("Error: ") + QString::number(respuesta));
        break;
    }
    app->ConsultarSQL(Llamada(QStringLiteral("MODELOS_SIMULACION_INACTIVA")).Texto(Empresa));
    Volver();
}

// The result of the deletion is not looked at: the window hides whatever the database answers. It
// is hidden and not destroyed, so the caller can still read its properties.
void frmServiciosSimulacion::Volver()
{
    Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Modelos_Simulacion_Eliminar")).Texto(Empresa));
    hide();
}

ZOLM_VENTANA(frmServiciosSimulacion)

#include "moc_frmServiciosSimulacion.cpp"
