/*
 * Gathers the data of an empty line service and has the server create it. The choices form a
 * chain: origin and destination load the routes, a route loads its stops and journeys, and a
 * journey loads its own grid and gives the arrival. Editing a date or time runs the other way,
 * dropping the chosen journey and working out the minutes from what was typed. Whether
 * fraNuevoRecorrido is hidden is shared state: shown, the save asks the server for a new journey;
 * hidden, it uses the one chosen. Aceptar validates before it saves, and the calling window gets
 * the outcome in its Exito.
 */
#include "frmServiciosVaciosL.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosVaciosLInterno {

const QColor kAmarillo(255, 255, 128);  // &H80FFFF
const QColor kRojo(255, 0, 0);
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");
const QString kFormatoHora = QStringLiteral("HH:mm");

// The locale is fixed so that the thousands separator is a comma on every machine: 1234.5 with 2
// decimals gives "1,234.50". NumeroPlano counts on that comma when it turns the text back.
QString Miles(double valor, int decimales) { return QLocale(QLocale::English).toString(valor, 'f', decimales); }

// A number shown with thousands separators, as the server takes it.
QString NumeroPlano(const QString& texto)
{
    QString limpio = texto;
    limpio.remove(QLatin1Char(',')).remove(QLatin1Char('$')).remove(QLatin1Char(' '));
    bool ok = false;
    const double valor = limpio.toDouble(&ok);
    return ok ? QString::number(valor, 'f', valor == std::floor(valor) ? 0 : 2) : QStringLiteral("0");
}

// The instant the texts of a date field and a time field show (as typed);
// invalid when either is not a whole date or time.
QDateTime Instante(const fpDateTime* fecha, const fpDateTime* hora)
{
    // A time under four characters, such as "8:3", is still being typed and gives no instant.
    // CalcularMinutos comes through here at every keystroke, so partial texts are normal and must
    // give an invalid result, not a message.
    const QString textoHora = hora->text().trimmed();
    if (textoHora.size() < 4)
        return QDateTime();
    const QDate dia = QDate::fromString(fecha->text().trimmed(), kFormatoFecha);
    const QTime momento = QTime::fromString(textoHora, kFormatoHora);
    return dia.isValid() && momento.isValid() ? QDateTime(dia, momento) : QDateTime();
}

} // namespace frmServiciosVaciosLInterno
} // namespace

frmServiciosVaciosL::frmServiciosVaciosL(QWidget* padre)
    : Ventana(padre, QStringLiteral("Servicio Vacío de Línea"))
{
    Opciones.Centrar = false;
    fraControles = Control<QWidget>("fraControles");
    // Each entry holds references to a pair of member pointers, so the loop below both creates the
    // controls and stores them in the members. Every list gets the same search behaviour there,
    // and only names and wording differ.
    struct Lista {
        CuadroCombo*& combo;
        QPushButton*& boton;
        const char* nombre;
        const char* nombreBoton;
        const char* titulo;
        const char* que;
    };
    const Lista listas[] = {
        {cmbOrigen, cmdSeleccionarOrigen, "cmbOrigen", "cmdSeleccionarOrigen", "Origen", "origen"},
        {cmbDestino, cmdSeleccionarDestino, "cmbDestino", "cmdSeleccionarDestino", "Destino", "destino"},
        {cmbRuta, cmdSeleccionarRuta, "cmbRuta", "cmdSeleccionarRuta", "Ruta", "ruta"},
        {cmbRecorrido, cmdSeleccionarRecorrido, "cmbRecorrido", "cmdSeleccionarRecorrido", "Recorrido", "recorrido"},
        {cmbLinea, cmdSeleccionarLinea, "cmbLinea", "cmdSeleccionarLinea", "Linea", "linea"},
        {cmbPlanoMicro, cmdSeleccionarPlanoMicro, "cmbPlanoMicro", "cmdSeleccionarPlanoMicro", "PlanoMicro", "planos de micros"},
        {cmbCalidades, cmdSeleccionarCalidades, "cmbCalidades", "cmdSeleccionarCalidades", "Calidades", "calidades"},
    };
    for (const Lista& l : listas) {
        l.combo = Control<CuadroCombo>(l.nombre);
        l.combo->setMinimumContentsLength(24);
        l.boton = Control<QPushButton>(l.nombreBoton);
        const QString que = QString::fromUtf8(l.que);
        ComboBusqueda* busqueda =
            ComboBusqueda::Unir(l.combo, l.boton,
                                {.Titulo = QString::fromUtf8(l.titulo),
                                 .ModoGrafico = false,
                                 .Ayuda = QStringLiteral("CTRL-S para la selección de ") + que,
                                 .AyudaBoton = QStringLiteral("Selección de ") + que + QStringLiteral(" (CTRL-S sobre el combo)"),
                                 .AlEscribir = ComboBusqueda::Validar::Codigo,
                                 .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                 .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
        if (l.combo == cmbRecorrido)
            connect(busqueda, &ComboBusqueda::Elegido, this, [this] { FuncionesVarias::ComboBuscarTexto(cmbRecorrido); });
    }
    fpFechaOrigen = Control<fpDateTime>("fpFechaOrigen");
    fpHoraOrigen = Control<fpDateTime>("fpHoraOrigen");
    fpFechaDestino = Control<fpDateTime>("fpFechaDestino");
    fpHoraDestino = Control<fpDateTime>("fpHoraDestino");
    for (fpDateTime* hora : {fpHoraOrigen, fpHoraDestino}) {
        hora->SetFormato(QStringLiteral("HH:mm"));
        hora->setMaximumWidth(56);
    }
    for (fpDateTime* fecha : {fpFechaOrigen, fpFechaDestino})
        fecha->setMaximumWidth(100);
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setMaximumWidth(28);
    cmdVerPlanoMicro = Control<QPushButton>("cmdVerPlanoMicro", QStringLiteral("Ver"));
    cmdVerPlanoMicro->setToolTip(QStringLiteral("Consultar plano de micro"));
    cmdVerPlanoMicro->setMaximumWidth(40);
    grdRutas = Control<vaSpread>("grdRutas");
    grdRecorridos = Control<vaSpread>("grdRecorridos");
    for (vaSpread* g : {grdRutas, grdRecorridos}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    lblKilometros = Control<QLabel>("lblKilometros", QStringLiteral("0"));
    lblMinutos = Control<QLabel>("lblMinutos", QStringLiteral("0"));
    for (QLabel* dato : {lblKilometros, lblMinutos}) {
        QFont negrita = dato->font();
        negrita.setBold(true);
        dato->setFont(negrita);
        dato->setMinimumWidth(80);
    }
    fraNuevoRecorrido = Control<QGroupBox>("fraNuevoRecorrido", QStringLiteral("Nuevo recorrido"));
    txtCodigoRecorrido = Control<fpText>("txtCodigoRecorrido");
    txtCodigoRecorrido->setMaxLength(3);
    txtCodigoRecorrido->setMaximumWidth(50);
    txtCodigoRecorrido->setToolTip(QStringLiteral("CTRL-A para la ayuda de recorridos ya ingresados"));
    txtCodigoRecorrido->installEventFilter(this);
    txtComentariosRecorrido = Control<fpText>("txtComentariosRecorrido");
    txtComentariosRecorrido->setMaxLength(50);
    cmdMostrarAyuda = Control<QPushButton>("cmdMostrarAyuda");
    ComboBusqueda::DarFormaBoton(cmdMostrarAyuda, QStringLiteral("Ayuda de recorridos ya ingresados (CTRL-A sobre el codigo)"));
    fraBotones = Control<QWidget>("fraBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraNuevoRecorrido, F::Fila({"Código", txtCodigoRecorrido, cmdMostrarAyuda, "Comentarios",
                                         F::Control(txtComentariosRecorrido).Estira(1)}));
    F::Poner(fraControles,
             F::Columna({
                 F::Campos({
                     {"&Origen", cmbOrigen, cmdSeleccionarOrigen, "&Destino", cmbDestino, cmdSeleccionarDestino},
                     {"Salida", F::Fila({fpFechaOrigen, fpHoraOrigen, cmdIgual, F::Estirar()}), {}, "Llegada",
                      F::Fila({fpFechaDestino, fpHoraDestino, F::Estirar()})},
                     {"&Ruta", cmbRuta, cmdSeleccionarRuta, "R&ecorrido", cmbRecorrido, cmdSeleccionarRecorrido},
                     {"&Linea", cmbLinea, cmdSeleccionarLinea, "&Plano Micro", cmbPlanoMicro,
                      F::Fila({cmdSeleccionarPlanoMicro, cmdVerPlanoMicro})},
                     {"Cal&idad", cmbCalidades, cmdSeleccionarCalidades},
                 })
                     .EstiraColumna(4, 1),
                 F::Fila({F::Control(grdRutas).Estira(1), F::Control(grdRecorridos).Estira(1)}).Estira(1),
                 F::Fila({"Distancia (kms.)", lblKilometros, F::Espacio(24), "Tiempo (minutos)", lblMinutos, F::Estirar()}),
                 fraNuevoRecorrido,
             }));
    F::Poner(fraBotones, F::Botones({}, {cmdAceptar, cmdCancelar}));
    F::Poner(this, F::Columna({F::Control(fraControles).Estira(1), fraBotones}));
    resize(FuncionesVarias::TwipsAPixeles(12500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(8200, this, Qt::Vertical));

    // An index of -1 comes from clearing a list, not from a choice, so these handlers ignore it;
    // without the test, emptying a list would start a load.
    connect(cmbOrigen, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            CargarRutas();
    });
    connect(cmbDestino, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            CargarRutas();
    });
    connect(cmbRuta, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            CargarItemsRuta();
    });
    connect(cmbRecorrido, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            CargarRecorrido();
    });
    // Emptying the text by hand must give the journey up too, and the index handler above passes
    // over anything that is not a selected item, so the text is watched as well.
    connect(cmbRecorrido, &QComboBox::editTextChanged, this, &frmServiciosVaciosL::CambioRecorrido);
    // textChanged fires for values set by code too, which is why CalcularLlegada raises a flag
    // while it writes the arrival.
    for (fpDateTime* campo : {fpFechaOrigen, fpHoraOrigen, fpFechaDestino, fpHoraDestino})
        connect(campo, &QLineEdit::textChanged, this, &frmServiciosVaciosL::CalcularMinutos);
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaDestino->SetFecha(fpFechaOrigen->Fecha()); });
    connect(cmdVerPlanoMicro, &QPushButton::clicked, this, &frmServiciosVaciosL::VerPlanoMicro);
    connect(cmdMostrarAyuda, &QPushButton::clicked, this, &frmServiciosVaciosL::MostrarAyudaRecorridos);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (ValidarDatos())
            GrabarServicioVacio();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        if (Ventana* tablero = Llamador())
            tablero->Fijar("Exito", false);
        close();
    });
    VigilarCambios({this});
}

bool frmServiciosVaciosL::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    InicializarControles();
    CargarDiseno();
    // The copy comes last because it matches its texts against the lists CargarDiseno has just
    // filled, and it replaces the dates set by InicializarControles.
    if (CopiarServicio)
        CargarServicioACopiar();
    return true;
}

bool frmServiciosVaciosL::eventFilter(QObject* objeto, QEvent* evento)
{
    // Ctrl-A normally selects the whole text of a line edit; returning true keeps the key from
    // reaching the field. The modifier must be Ctrl alone, so Ctrl-Shift-A passes on.
    if (objeto == txtCodigoRecorrido && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_A && tecla->modifiers() == Qt::ControlModifier) {
            MostrarAyudaRecorridos();
            return true;
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

void frmServiciosVaciosL::InicializarControles()
{
    LimpiarGrillas(true, true);
    FuncionesVarias::ConfigurarFecha(fpFechaOrigen);
    FuncionesVarias::ConfigurarFecha(fpFechaDestino);
    NEEDED1::ConfigurarTexto(txtCodigoRecorrido, false, false);
    NEEDED1::ConfigurarTexto(txtComentariosRecorrido, false, false);
    fpHoraOrigen->SetFecha(QDate(), QTime());
    fpHoraDestino->SetFecha(QDate(), QTime());
    // FechaOrigen may carry a time: the first ten characters of "dd/mm/yyyy hh:nn" are the date.
    // An empty or unreadable text falls back to the current day; both times start blank and the
    // arrival starts on the day of departure.
    const QDate origen = QDate::fromString(FechaOrigen.trimmed().left(10), frmServiciosVaciosLInterno::kFormatoFecha);
    fpFechaOrigen->SetFecha(!FechaOrigen.trimmed().isEmpty() && origen.isValid() ? origen : RelojSistema::Hoy());
    fpFechaDestino->SetFecha(fpFechaOrigen->Fecha());
}

void frmServiciosVaciosL::CargarDiseno()
{
    // Filling a combo can select its first item, which would start the route loads for a choice
    // nobody made. The blockers last until the end of the function, so they also cover the reset
    // to no selection. The route and journey lists are absent because the choices above them load
    // them.
    const QSignalBlocker b1(cmbOrigen), b2(cmbDestino), b3(cmbLinea), b4(cmbPlanoMicro), b5(cmbCalidades);
    Aplicacion()->CargarControlesMR(this, Llamada(QStringLiteral("frmServiciosVaciosL_Design")).Texto(Empresa), true);
    for (CuadroCombo* lista : {cmbOrigen, cmbDestino, cmbLinea, cmbPlanoMicro, cmbCalidades}) {
        lista->setCurrentIndex(-1);
        lista->setEditText(QString());
    }
}

void frmServiciosVaciosL::LimpiarGrillas(bool rutas, bool recorrido)
{
    if (rutas)
        grdRutas->SetMaxRows(0);
    if (recorrido) {
        // CalcularMinutos already drops the journey and empties its grid, but it returns at once
        // while CalculandoLlegada is set; the explicit SetMaxRows covers that case.
        CalcularMinutos();
        grdRecorridos->SetMaxRows(0);
    }
}

void frmServiciosVaciosL::CargarRutas()
{
    {
        // Blocked so that emptying the journey's text does not run CambioRecorrido; LimpiarGrillas
        // does that work once, just after.
        const QSignalBlocker b1(cmbRuta), b2(cmbRecorrido);
        cmbRuta->clear();
        cmbRecorrido->clear();
    }
    LimpiarGrillas(true, true);
    // While only one end is chosen the lists stay empty; the second choice comes back here with
    // both.
    if (cmbOrigen->currentText().trimmed().isEmpty() || cmbDestino->currentText().trimmed().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // Qt makes the first item added to an empty combo the current one. Without the blocker
        // that would load a route not chosen; the index then goes to -1 so that the user has to
        // choose.
        const QSignalBlocker bloqueo(cmbRuta);
        bool sinCache = false;
        Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Servicios_VaciosL_Rutas_Cb"))
                                         .Texto(Empresa)
                                         .Texto(cmbOrigen->currentText())
                                         .Texto(cmbDestino->currentText()),
                                     cmbRuta, sinCache);
        cmbRuta->setCurrentIndex(-1);
        cmbRuta->setEditText(QString());
    }
    QApplication::restoreOverrideCursor();
}

void frmServiciosVaciosL::CargarItemsRuta()
{
    LimpiarGrillas(false, true);
    if (cmbRuta->currentText().trimmed().isEmpty())
        return;
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdRutas;
    g->SetReDraw(false);
    // One call brings two result sets in a fixed order: the stops of the route for the grid, then
    // its journeys for the combo. The grid has to be filled before HayMasResultados moves on to
    // the second.
    app.CargarSQLMR(g, false, true,
                    Llamada(QStringLiteral("Servicios_VaciosL_RecRutas_Items"))
                        .Texto(Empresa)
                        .Texto(cmbRuta->currentText())
                        .Texto(cmbOrigen->currentText())
                        .Texto(cmbDestino->currentText()),
                    true);
    g->SetOperationMode(ModoOperacion::Normal);
    g->SetSelectBlockOptions(0);
    if (g->MaxRows() > 0 && g->MaxCols() > 0) {
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
        // BuscarFilaParada answers 0 for a stop that is not on the route; rows count from 1, so
        // nothing is painted for it.
        for (int fila : {BuscarFilaParada(cmbOrigen->currentText()), BuscarFilaParada(cmbDestino->currentText())})
            if (fila > 0)
                g->Celdas(1, fila, g->MaxCols(), fila).SetBackColor(frmServiciosVaciosLInterno::kAmarillo);
    }
    g->SetReDraw(true);
    {
        const QSignalBlocker bloqueo(cmbRecorrido);
        cmbRecorrido->clear();
        if (app.HayMasResultados()) {
            app.ComboCargarSQLMR(cmbRecorrido, Sentencia::Pendiente());
            app.HayMasResultados();
        }
        cmbRecorrido->setCurrentIndex(-1);
        cmbRecorrido->setEditText(QString());
    }
    CalcularKilometros();
}

void frmServiciosVaciosL::CargarRecorrido()
{
    if (cmbRecorrido->currentText().trimmed().isEmpty())
        return;
    vaSpread* g = grdRecorridos;
    g->SetReDraw(false);
    Aplicacion()->CargarSQL2(
        g, Llamada(QStringLiteral("Servicios_VaciosL_RecGri")).Texto(Empresa).Texto(cmbRecorrido->currentText()), false,
        true, false);
    g->SetOperationMode(ModoOperacion::Normal);
    g->SetSelectBlockOptions(0);
    if (g->MaxRows() > 0 && g->MaxCols() > 0)
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetBackColor(frmServiciosVaciosLInterno::kAmarillo).SetLock(true);
    g->SetReDraw(true);
    // Rows in the grid mean the journey exists, so the frame for a new one is hidden; ValidarDatos
    // and GrabarServicioVacio read that state later. CalcularMinutos shows it again as soon as a
    // date or time is edited.
    if (g->MaxRows() > 0)
        fraNuevoRecorrido->hide();
    CalcularLlegada();
}

int frmServiciosVaciosL::BuscarFilaParada(const QString& parada) const
{
    // A text longer than four characters is taken as a code of three followed by its description:
    // "ABC Centro" searches for "ABC". Shorter ones are compared whole. The first matching row
    // wins when a stop appears twice, and 0 means not found.
    const QString codigo = parada.size() > 4 ? parada.left(3) : parada;
    for (int fila = 1; fila <= grdRutas->MaxRows(); ++fila)
        if (grdRutas->GetText(1, fila).trimmed() == codigo)
            return fila;
    return 0;
}

void frmServiciosVaciosL::CalcularKilometros()
{
    const int desde = BuscarFilaParada(cmbOrigen->currentText());
    const int hasta = BuscarFilaParada(cmbDestino->currentText());
    double suma = 0;
    // Both ends count in the sum. If column 3 holds "10.5", "1,200" and "0" from origin to
    // destination, the label shows "1,210.50". A stop not found, or a destination above the
    // origin, leaves "0.00".
    if (desde > 0 && hasta >= desde)
        for (int fila = desde; fila <= hasta; ++fila)
            suma += grdRutas->GetText(3, fila).trimmed().remove(QLatin1Char(',')).toDouble();
    lblKilometros->setText(frmServiciosVaciosLInterno::Miles(suma, 2));
}

// Zero or less is shown as a red "0", the sign that there is no usable running time; 1500 gives a
// black "1,500".
void frmServiciosVaciosL::MostrarMinutos(int minutos)
{
    QPalette colores = lblMinutos->palette();
    colores.setColor(QPalette::WindowText, minutos > 0 ? QColor(Qt::black) : frmServiciosVaciosLInterno::kRojo);
    lblMinutos->setPalette(colores);
    lblMinutos->setText(minutos > 0 ? frmServiciosVaciosLInterno::Miles(minutos, 0) : QStringLiteral("0"));
}

QDateTime frmServiciosVaciosL::Salida() const { return frmServiciosVaciosLInterno::Instante(fpFechaOrigen, fpHoraOrigen); }

QDateTime frmServiciosVaciosL::LlegadaIngresada() const
{
    return frmServiciosVaciosLInterno::Instante(fpFechaDestino, fpHoraDestino);
}

void frmServiciosVaciosL::CalcularLlegada()
{
    namespace I = frmServiciosVaciosLInterno;
    // Writing the arrival fires textChanged, and CalcularMinutos would then drop the journey that
    // is being loaded. The flag has to be lowered on every way out, or later edits would no longer
    // update the minutes.
    CalculandoLlegada = true;
    QString nombre = QStringLiteral("Tiempo");
    const int col = FuncionesVarias::GrillaBuscarColumna(grdRecorridos, nombre);
    // The running time is taken from the second row of the column; a missing column counts as 0.
    const double tiempo = col > 0 ? grdRecorridos->GetText(col, 2).trimmed().remove(QLatin1Char(',')).toDouble() : 0;
    // nearbyint rounds halves to the even neighbour by default: 90.5 gives 90 and 91.5 gives 92.
    const int minutos = int(std::nearbyint(tiempo));
    QPalette colores = lblMinutos->palette();
    colores.setColor(QPalette::WindowText, Qt::black);
    lblMinutos->setPalette(colores);
    lblMinutos->setText(I::Miles(minutos, 0));
    const QDateTime salida = Salida();
    // Without a whole departure the minutes are shown but the arrival stays as typed. Typing the
    // departure afterwards drops the journey, so it has to be chosen again to give its arrival.
    if (salida.isValid()) {
        const QDateTime llegada = Llegada(salida, minutos);
        fpFechaDestino->SetFecha(llegada.date());
        fpHoraDestino->SetValue(llegada.toString(I::kFormatoHora));
    }
    CalculandoLlegada = false;
}

void frmServiciosVaciosL::CalcularMinutos()
{
    if (CalculandoLlegada)
        return;
    {
        // The typed times drop the journey.
        const QSignalBlocker bloqueo(cmbRecorrido);
        // The blocker keeps the emptied text from re-entering this method through CambioRecorrido.
        cmbRecorrido->setCurrentIndex(-1);
        cmbRecorrido->setEditText(QString());
    }
    grdRecorridos->SetMaxRows(0);
    fraNuevoRecorrido->show();
    const QDateTime salida = Salida(), llegada = LlegadaIngresada();
    // From 08:00 to 10:30 of the same day there are 9000 seconds, so 150 minutes. An incomplete
    // end gives 0, and an arrival before the departure is raised from its negative value to 0,
    // which MostrarMinutos paints red.
    const qint64 minutos = salida.isValid() && llegada.isValid() ? salida.secsTo(llegada) / 60 : 0;
    MostrarMinutos(int(std::max<qint64>(minutos, 0)));
}

void frmServiciosVaciosL::CambioRecorrido()
{
    // A text half typed is not a choice yet; CargarRecorrido acts once an item is selected, so
    // only an emptied text matters here.
    if (!cmbRecorrido->currentText().trimmed().isEmpty())
        return;
    // The running time goes back to the typed times, the new-journey frame shows.
    CalcularMinutos();
}

void frmServiciosVaciosL::VerPlanoMicro()
{
    // The plan's code is the first three characters of the combo's text; the rest is not passed to
    // the viewer.
    const QString plano = cmbPlanoMicro->currentText().left(3);
    if (plano.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún plano de micro seleccionado"));
        return;
    }
    if (std::unique_ptr<Ventana> visor = RegistroVentanas::Crear("frmPlanoMicroConsultar2", this)) {
        visor->Fijar("Empresa", Empresa.trimmed()).Fijar("Codigo", plano);
        Plataforma::MostrarModal(visor.get());
        visor->Descargar();
    }
}

void frmServiciosVaciosL::MostrarAyudaRecorridos()
{
    // The list is only for looking up codes already entered: the call is given no field to write
    // to, and the code still has to be typed.
    FuncionesVarias::MostrarGrillaAyuda(Llamada(QStringLiteral("Recorridos_Grilla"))
                                            .Texto(EmpresaSeleccionada)
                                            .Texto(QString())
                                            .Texto(QString())
                                            .Texto(QString())
                                            .Texto(QString())
                                            .Texto(QString()),
                                        QStringLiteral("Recorridos ingresados"));
}

// The checks stop at the first failure, which shows its message and puts the focus on the field.
// The blanks come first because later checks need the values: the plan for the query, both
// instants for the comparison. The line and the comments of a new journey may stay blank.
bool frmServiciosVaciosL::ValidarDatos()
{
    const auto falla = [](const QString& mensaje, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(mensaje, 0);
        foco->setFocus();
        return false;
    };
    // Anything that is not a combo is cast to fpDateTime with no check, so only combos and date or
    // time fields may be passed; the code of the new journey is tested apart, further down.
    const auto blanco = [](const QWidget* w) {
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            return combo->currentText().trimmed().isEmpty();
        const auto* campo = static_cast<const fpDateTime*>(w);
        return campo->text().trimmed().isEmpty() || campo->Vacio();
    };
    if (blanco(cmbOrigen))
        return falla(QStringLiteral("Debe seleccionar un origen válido"), cmbOrigen);
    if (blanco(cmbDestino))
        return falla(QStringLiteral("Debe seleccionar un destino válido"), cmbDestino);
    if (blanco(fpFechaOrigen))
        return falla(QStringLiteral("Debe ingresar una fecha de origen válida"), fpFechaOrigen);
    if (blanco(fpFechaDestino))
        return falla(QStringLiteral("Debe ingresar una fecha de destino válida"), fpFechaDestino);
    if (blanco(fpHoraOrigen))
        return falla(QStringLiteral("Debe ingresar una hora de origen válida"), fpHoraOrigen);
    if (blanco(fpHoraDestino))
        return falla(QStringLiteral("Debe ingresar una hora de destino válida"), fpHoraDestino);
    if (blanco(cmbPlanoMicro))
        return falla(QStringLiteral("Debe seleccionar un plano de micro válido"), cmbPlanoMicro);
    ClsAplicacion& app = *Aplicacion();
    // True when the plan already has qualities of its own. Then the quality list must be blank,
    // otherwise it must be filled; a query that does not succeed counts as no qualities. A
    // disabled list is not held against the user, who could not empty it.
    const bool conCalidades = app.ConsultarSQL(Llamada(QStringLiteral("Calidades_Distribuciones"))
                                                   .Texto(Empresa)
                                                   .Texto(cmbPlanoMicro->currentText().trimmed())
                                                   .Texto(QString()))
                              && !app.Campo(1).trimmed().isEmpty();
    if (!conCalidades && blanco(cmbCalidades))
        return falla(QStringLiteral("Debe ingresar una calidad válida"), cmbCalidades);
    if (conCalidades && !blanco(cmbCalidades) && cmbCalidades->isEnabled())
        return falla(QStringLiteral("La distribución seleccionada ya tiene calidades asociadas.") + QChar(13) +
                         QStringLiteral("Por favor, cambie la distribución o no asigne calidad a la unidad."),
                     cmbCalidades);
    if (cmbOrigen->currentText().trimmed() == cmbDestino->currentText().trimmed())
        return falla(QStringLiteral("La parada de origen no puede ser igual a la parada destino"), cmbOrigen);
    if (!(Salida() < LlegadaIngresada()))
        return falla(QStringLiteral("La fecha y hora de origen debe ser menor que la fecha y hora destino"), fpFechaOrigen);
    if (blanco(cmbRuta))
        return falla(QStringLiteral("Debe seleccionar una ruta válida"), cmbRuta);
    // A journey already chosen needs no code, so the validation ends here. isHidden tells whether
    // the frame itself was hidden, whatever the state of its parents, unlike isVisible.
    if (!blanco(cmbRecorrido) || fraNuevoRecorrido->isHidden())
        return true;
    const QString codigo = txtCodigoRecorrido->text().trimmed();
    if (codigo.isEmpty())
        return falla(QStringLiteral("Debe ingresar el código del recorrido a crear"), txtCodigoRecorrido);
    // The field takes three characters at most, so with this test the length is exactly three:
    // "A1" is refused here, and "A 1" by the test for blanks below.
    if (codigo.size() < 3)
        return falla(QStringLiteral("El código de recorrido debe tener 3 caracteres"), txtCodigoRecorrido);
    if (FuncionesVarias::ContieneEspacios(codigo))
        return falla(QStringLiteral("El código de recorrido no puede contener espacios en blanco"), txtCodigoRecorrido);
    return Plataforma::MsgBox(QStringLiteral("¿Desea crear un recorrido con el código ingresado?"),
                              vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"))
           == vb::vbYes;
}

void frmServiciosVaciosL::GrabarServicioVacio()
{
    namespace I = frmServiciosVaciosLInterno;
    if (Plataforma::MsgBox(QStringLiteral("¿Desea crear un servicio vacío de línea con la información ingresada?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"))
        == vb::vbNo)
        return;
    // A new journey sends its typed code and comments plus the distance and minutes on the labels;
    // an existing one sends the code of the combo, with no comments and both numbers as "0". A
    // label of "1,210.50" travels as "1210.50".
    const bool nuevo = !fraNuevoRecorrido->isHidden();
    Llamada crear = Llamada(QStringLiteral("Servicios_VaciosL_Crear2"));
    crear.Texto(Empresa)
        .Texto(nuevo ? QStringLiteral("1") : QStringLiteral("0"))
        .Texto(cmbRuta->currentText())
        .Texto(nuevo ? txtCodigoRecorrido->text() : FuncionesVarias::ComboObtenerCodigo(cmbRecorrido))
        .Texto(nuevo ? txtComentariosRecorrido->text() : QString())
        .Texto(nuevo ? I::NumeroPlano(lblKilometros->text()) : QStringLiteral("0"))
        .Texto(nuevo ? I::NumeroPlano(lblMinutos->text()) : QStringLiteral("0"))
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbOrigen))
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbDestino))
        .FechaHora(Salida())
        .FechaHora(LlegadaIngresada())
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbCalidades))
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbPlanoMicro))
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbLinea))
        .Texto(Aplicacion()->Usuario);
    ClsAplicacion& app = *Aplicacion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(app, crear);
    // The cursor goes back to normal before the answer is reported, so no message appears under
    // the wait cursor.
    QApplication::restoreOverrideCursor();
    // No answer row is a failure too: the fields stay for another try.
    if (!respuesta.Informar(app.RetornoEjecucion() == Db::SQL_ERROR
                                ? QString()
                                : QStringLiteral("No se pudo crear el servicio vacío de línea")))
        return;
    // CodigoServicio is read from the answer still held by app, so no other query may run between
    // the save and this line.
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se ha creado el servicio vacío de línea con código: ") +
                                        app.Campo(QStringLiteral("CodigoServicio")),
                                    0);
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", true);
    CambiosGuardados();
    close();
}

void frmServiciosVaciosL::CargarServicioACopiar()
{
    ClsAplicacion& app = *Aplicacion();
    // The time is needed here, unlike in InicializarControles: the full departure instant goes
    // with the company and the code to find the service to copy.
    const QDateTime origen = QDateTime::fromString(FechaOrigen.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Consulta3")).Texto(Empresa).Texto(Servicio).FechaHora(origen)))
        return;
    // Read first: each assignment below runs calls of its own.
    QHash<QString, QString> copia;
    for (const char* campo : {"Origen", "Destino", "FechaOrigen", "HoraOrigen", "FechaDestino", "HoraDestino", "Linea", "Calidad",
                              "Ruta", "Plano", "Recorrido"})
        copia.insert(QLatin1String(campo), app.Campo(QLatin1String(campo)).trimmed());
    const auto poner = [](CuadroCombo* lista, const QString& texto) {
        lista->setEditText(texto);
        FuncionesVarias::ComboValidarCodigo(lista);
    };
    // The order follows the chain of loads. Both ends go first because they empty and refill the
    // routes; the route goes before the journey because it refills the journeys; the dates go
    // before the journey because editing them drops it. Chosen last, the journey sets the arrival
    // from its own running time, over the one copied.
    poner(cmbOrigen, copia.value(QStringLiteral("Origen")));
    poner(cmbDestino, copia.value(QStringLiteral("Destino")));
    fpFechaOrigen->SetValue(copia.value(QStringLiteral("FechaOrigen")));
    fpHoraOrigen->SetValue(copia.value(QStringLiteral("HoraOrigen")));
    fpFechaDestino->SetValue(copia.value(QStringLiteral("FechaDestino")));
    fpHoraDestino->SetValue(copia.value(QStringLiteral("HoraDestino")));
    poner(cmbLinea, copia.value(QStringLiteral("Linea")));
    poner(cmbCalidades, copia.value(QStringLiteral("Calidad")));
    poner(cmbRuta, copia.value(QStringLiteral("Ruta")));
    poner(cmbPlanoMicro, copia.value(QStringLiteral("Plano")));
    // Without a journey in the copied service, the minutes stay as worked out from the copied
    // times and the frame for a new journey stays shown.
    if (!copia.value(QStringLiteral("Recorrido")).isEmpty())
        poner(cmbRecorrido, copia.value(QStringLiteral("Recorrido")));
}

ZOLM_VENTANA(frmServiciosVaciosL)

#include "moc_frmServiciosVaciosL.cpp"
