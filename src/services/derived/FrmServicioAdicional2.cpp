/*
 * Creates an additional service from an existing one, letting the user choose which stops, payment
 * forms, discounts, stock and comments go with it. Design reads the source service by Empresa,
 * Servicio and departure and fills the lists, whose "Sel" column holds each row's tick. The rule
 * methods keep ticked stock in step with the ticked stops. On accepting, Validar checks the
 * fields, ArmarLote turns the ticks into one batch of calls, and Intentar sends it and acts on the
 * code returned, repeating when a missing distance has been supplied. Exito tells the caller how
 * it ended.
 */
#include "FrmServicioAdicional2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "DistanciaParadas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace FrmServicioAdicional2Interno {

const QColor kGris(224, 224, 224);

// Takes the application object handed to the window when it is a ClsAplicacion, and otherwise the
// global one, so the methods here work with or without that property.
ClsAplicacion* App(QObject* apl)
{
    auto* app = qobject_cast<ClsAplicacion*>(apl);
    return app ? app : NEEDED1::Aplicacion;
}

// A cell that yields no value reads as empty text, so callers can trim and compare without a
// separate test.
QString Dato(const vaSpread* g, const char* columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, QLatin1String(columna), fila).value_or(QString());
}

// A tick is the text "1" in "Sel"; an empty cell or other text counts as unticked. Marcar writes
// the matching "1" or "0".
bool Marcada(const vaSpread* g, int fila) { return Dato(g, "Sel", fila).trimmed() == QLatin1String("1"); }

void Marcar(vaSpread* g, int fila, bool si)
{
    FuncionesVarias::GrillaDatoAsignar(g, QStringLiteral("Sel"), fila, si ? QStringLiteral("1") : QStringLiteral("0"));
}

// Callers must take a result below 1 as a missing column and test it before addressing cells with
// it.
int Columna(const vaSpread* g, const char* nombre)
{
    QString n = QLatin1String(nombre);
    return FuncionesVarias::GrillaBuscarColumna(g, n);
}

// The stop row whose code is exactly that one; 0 when none.
int FilaDeParada(const vaSpread* paradas, const QString& codigo)
{
    // Grid rows count from 1, which leaves 0 free to mean that no stop has the code.
    for (int f = 1; f <= paradas->MaxRows(); ++f)
        if (Dato(paradas, "Codigo", f).trimmed().compare(codigo.trimmed(), Qt::CaseInsensitive) == 0)
            return f;
    return 0;
}

// A departure as the board holds it: day first, month first when that is no date.
QDateTime LeerSalida(const QString& texto)
{
    // Sixteen characters are exactly "dd/MM/yyyy HH:mm", so seconds are cut off: "25/12/2030
    // 08:30:00" is read as 08:30. "12/25/2030 08:30" has no month 25 and falls to the second
    // format, while "03/04/2030 08:30" is valid at once and means 3 April.
    const QString t = texto.trimmed().left(16);
    QDateTime valor = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!valor.isValid())
        valor = QDateTime::fromString(t, QStringLiteral("MM/dd/yyyy HH:mm"));
    return valor;
}

// Shows an amount with its sign. Type "p", in either case, marks a fraction to be shown as a
// percentage: "0.15" becomes 15 with "%". With another type the number is rounded as it is:
// "150.4" becomes 150 with "$".
void Signo(const QString& valor, const QString& tipo, fpLongInteger* campo, QLabel* signo)
{
    const double numero = DistanciaParadas::ValorInicial(valor);
    const bool porcentaje = tipo.trimmed().toLower() == QLatin1String("p");
    campo->SetValor(qint32(std::lround(porcentaje ? numero * 100 : numero)));
    signo->setText(porcentaje ? QStringLiteral("%") : QStringLiteral("$"));
}

// Paints the tick column grey and locks or frees it. A list without that column or without rows is
// left alone, since there is no cell range to address.
void ColumnaSel(vaSpread* g, bool bloqueada)
{
    const int sel = Columna(g, "Sel");
    if (sel < 1 || g->MaxRows() == 0)
        return;
    g->Celdas(sel, 1, sel, g->MaxRows()).SetBackColor(kGris).SetLock(bloqueada);
}

} // namespace FrmServicioAdicional2Interno
} // namespace

// Builds the controls, lays them out and connects them; no data is read here. The lists stay empty
// until the caller has set the properties and called Design.
FrmServicioAdicional2::FrmServicioAdicional2(QWidget* padre) : Ventana(padre, QStringLiteral("Creación de Servicio Adicional"))
{
    txtServicio = Control<QLineEdit>("txtServicio");
    txtServicio->setReadOnly(true);
    txtFecha = Control<fpDateTime>("txtFecha");
    txtHora = Control<fpDateTime>("txtHora");
    txtHora->SetFormato(QStringLiteral("HH:mm"));
    cboDistribucion = Control<QComboBox>("cboDistribucion");
    cboCalidad = Control<QComboBox>("cboCalidad");
    cmbCaractServicios = Control<QComboBox>("cmbCaractServicios");
    cboDistribucion->setToolTip(QStringLiteral("CTRL-S para la selección de distribucion asientos"));
    cboCalidad->setToolTip(QStringLiteral("CTRL-S para la selección de calidades"));
    cmbCaractServicios->setToolTip(QStringLiteral("CTRL-S para la selección de características de servicios"));
    // The three combos accept typed text, so the event filter is needed to check it when the focus
    // leaves, and also to catch CTRL-S.
    for (QComboBox* c : {cboDistribucion, cboCalidad, cmbCaractServicios}) {
        c->setEditable(true);
        c->installEventFilter(this);
    }
    fpPromocion = Control<fpLongInteger>("fpPromocion");
    lblPromocionSigno = Control<QLabel>("lblPromocionSigno");
    fpIdaVuelta = Control<fpLongInteger>("fpIdaVuelta");
    lblIdaVueltaSigno = Control<QLabel>("lblIdaVueltaSigno");
    chkCopiarStock = Control<QCheckBox>("chkCopiarStock");
    chkComentarios = Control<QCheckBox>("chkComentarios");
    chkCopiarParadasInhab = Control<QCheckBox>("chkCopiarParadasInhab");
    chkCopiarPasajerosIntCab = Control<QCheckBox>("chkCopiarPasajerosIntCab");
    cmdSeleccionarDistribucionAsientos = Control<QPushButton>("cmdSeleccionarDistribucionAsientos", QStringLiteral("..."));
    cmdSeleccionarDistribucionAsientos->setToolTip(QStringLiteral("Selección de distribucion asientos (CTRL-S sobre el combo)"));
    cmdSeleccionarCalidad = Control<QPushButton>("cmdSeleccionarCalidad", QStringLiteral("..."));
    cmdSeleccionarCalidad->setToolTip(QStringLiteral("Selección de calidades (CTRL-S sobre el combo)"));
    cmdSeleccionarCaracteristicasServicios = Control<QPushButton>("cmdSeleccionarCaracteristicasServicios", QStringLiteral("..."));
    cmdSeleccionarCaracteristicasServicios->setToolTip(
        QStringLiteral("Selección de características de servicios (CTRL-S sobre el combo)"));
    cmdVerPlano = Control<QPushButton>("cmdVerPlano", QStringLiteral("Ver"));
    cmdVerPlano->setToolTip(QStringLiteral("Consultar plano de micro"));
    cmdVerCaractServicios = Control<QPushButton>("cmdVerCaractServicios", QStringLiteral("Ver"));
    cmdVerCaractServicios->setToolTip(QStringLiteral("Consultar Características de servicios"));
    cmdCrear = Control<QPushButton>("cmdCrear", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    fraParadas = Control<QGroupBox>("fraParadas", QStringLiteral("Paradas"));
    fraFormasPago = Control<QGroupBox>("fraFormasPago", QStringLiteral("Formas de Pago"));
    fraDescuentos = Control<QGroupBox>("fraDescuentos", QStringLiteral("Descuentos"));
    fraStock = Control<QGroupBox>("fraStock", QStringLiteral("Stock"));
    fraComentarios = Control<QGroupBox>("fraComentarios", QStringLiteral("Comentarios"));
    griParadas = Control<vaSpread>("griParadas");
    griFormasPago = Control<vaSpread>("griFormasPago");
    sprDescuentos = Control<vaSpread>("sprDescuentos");
    grdStock = Control<vaSpread>("grdStock");
    grdComentario = Control<vaSpread>("grdComentario");
    // Each list gets its frame's layout, so disabling a frame, as is done with stock and comments,
    // disables the list within it too.
    for (auto [marco, lista] : {std::pair{fraParadas, griParadas}, std::pair{fraFormasPago, griFormasPago},
                                std::pair{fraDescuentos, sprDescuentos}, std::pair{fraStock, grdStock},
                                std::pair{fraComentarios, grdComentario}})
        (new QVBoxLayout(marco))->addWidget(lista);

    auto* datos = new QGroupBox(QStringLiteral("Datos del Servicio:"), this);
    auto* g = new QGridLayout(datos);
    int f = 0;
    // Adds one row to the data grid: label, control and up to two extra widgets in columns 2 and
    // 3. It captures f by reference and advances it, so the order of the calls below is the order
    // on screen.
    const auto fila = [&](const QString& texto, QWidget* w, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        g->addWidget(new QLabel(texto), f, 0);
        g->addWidget(w, f, 1);
        if (extra)
            g->addWidget(extra, f, 2);
        if (extra2)
            g->addWidget(extra2, f, 3);
        ++f;
    };
    fila(QStringLiteral("Código de Servicio:"), txtServicio);
    fila(QStringLiteral("Fecha de Servicio:"), txtFecha);
    fila(QStringLiteral("Hora de Servicio:"), txtHora);
    fila(QStringLiteral("Distribución Asientos:"), cboDistribucion, cmdSeleccionarDistribucionAsientos, cmdVerPlano);
    fila(QStringLiteral("Código de Calidad:"), cboCalidad, cmdSeleccionarCalidad);
    fila(QStringLiteral("Característica de Servicios:"), cmbCaractServicios, cmdSeleccionarCaracteristicasServicios,
         cmdVerCaractServicios);
    fila(QStringLiteral("Promocion:"), fpPromocion, lblPromocionSigno);
    fila(QStringLiteral("Ida / Vuelta:"), fpIdaVuelta, lblIdaVueltaSigno);
    fila(QStringLiteral("Copiar Stock:"), chkCopiarStock);
    fila(QStringLiteral("Copiar Comentario:"), chkComentarios);
    fila(QStringLiteral("Copiar Paradas Inhabilitadas:"), chkCopiarParadasInhab);
    fila(QStringLiteral("Copiar Pasajeros Int Cab"), chkCopiarPasajerosIntCab);

    auto* capa = new QGridLayout(this);
    // The data box spans the first two rows beside the four small lists; the comments take the
    // full width below them.
    capa->addWidget(datos, 0, 0, 2, 1);
    capa->addWidget(fraParadas, 0, 1);
    capa->addWidget(fraFormasPago, 0, 2);
    capa->addWidget(fraDescuentos, 1, 1);
    capa->addWidget(fraStock, 1, 2);
    capa->addWidget(fraComentarios, 2, 0, 1, 3);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCrear);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones, 3, 0, 1, 3);
    resize(1100, 720);

    connect(cmdCrear, &QPushButton::clicked, this, &FrmServicioAdicional2::cmdCrear_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmServicioAdicional2::cmdCancelar_Click);
    VigilarCambios({this});
    // Clicked is emitted for the user's action and not for setChecked, so Design can clear the box
    // without running the stock rule.
    connect(chkCopiarStock, &QCheckBox::clicked, this, &FrmServicioAdicional2::AplicarCopiarStock);
    connect(chkComentarios, &QCheckBox::clicked, this, &FrmServicioAdicional2::AplicarCopiarComentario);
    // The grids pass column and row; the rules for stock and stops need the row alone, while
    // ReglaEfectivo takes both to tell which column was clicked.
    connect(grdStock, &vaSpread::ButtonClicked, this, [this](int, int fila, int) { ReglaStock(fila); });
    connect(griParadas, &vaSpread::ButtonClicked, this, [this](int, int fila, int) { ReglaParada(fila); });
    connect(griFormasPago, &vaSpread::Click, this, &FrmServicioAdicional2::ReglaEfectivo);
    connect(cmdSeleccionarDistribucionAsientos, &QPushButton::clicked, this,
            [this] { Seleccionar(cboDistribucion, QStringLiteral("Distribucion Asientos")); });
    connect(cmdSeleccionarCalidad, &QPushButton::clicked, this, [this] { Seleccionar(cboCalidad, QStringLiteral("Calidades")); });
    connect(cmdSeleccionarCaracteristicasServicios, &QPushButton::clicked, this,
            [this] { Seleccionar(cmbCaractServicios, QStringLiteral("Características de Servicios")); });
    connect(cmdVerPlano, &QPushButton::clicked, this, &FrmServicioAdicional2::VerPlano);
    connect(cmdVerCaractServicios, &QPushButton::clicked, this, &FrmServicioAdicional2::VerCaracteristicas);
}

// The combos' focus changes while the children are destroyed must not reach this window.
FrmServicioAdicional2::~FrmServicioAdicional2()
{
    for (QComboBox* c : {cboDistribucion, cboCalidad, cmbCaractServicios})
        c->removeEventFilter(this);
}

// Loads the source service and fills the window. The steps depend on each other: the departure is
// parsed first because each later query for this service uses it, and the service's own fields are
// read before moving to the stock result.
bool FrmServicioAdicional2::Design()
{
    namespace I = FrmServicioAdicional2Interno;
    Cargar();
    FuncionesVarias::CentrarFormulario(this);
    FuncionesVarias::ConfigurarFecha(txtFecha);
    FuncionesVarias::ConfigurarEntero(fpPromocion);
    FuncionesVarias::ConfigurarEntero(fpIdaVuelta);
    ClsAplicacion* app = I::App(apl);
    // This departure, to the minute, identifies the source service in the list queries, in the
    // batch and in the comparison with the new departure.
    m_salida = I::LeerSalida(Fecha);
    // Two calls travel together and answer with two results in this order: the service's data
    // first, its stock second.
    LoteLlamadas preparacion;
    preparacion << Llamada(QStringLiteral("Servicios_Consulta")).Texto(Empresa).Texto(Servicio).FechaHora(m_salida)
                << Llamada(QStringLiteral("Servicios_Stock_Consulta3"))
                       .Texto(Empresa)
                       .Texto(Servicio)
                       .FechaHora(m_salida)
                       .Texto(QString())
                       .Texto(QString())
                       .Texto(QString());
    if (!app->ConsultarSQLMR(false, preparacion, false)) {
        Plataforma::MsgBox(QStringLiteral("No Se encontro  el Servicio"), vb::vbCritical, windowTitle(), this);
        return true;
    }
    // These fields belong to the first result, so they must be read before HayMasResultados moves
    // on to the stock.
    txtServicio->setText(app->Campo(QStringLiteral("Servicio")).trimmed());
    txtFecha->SetValue(app->Campo(QStringLiteral("Fecha")).trimmed());
    txtHora->SetValue(app->Campo(QStringLiteral("Hora")).trimmed());
    I::Signo(Promocion, PromocionTipo, fpPromocion, lblPromocionSigno);
    I::Signo(IdaVuelta, IdaVueltaTipo, fpIdaVuelta, lblIdaVueltaSigno);
    // Kept in members because the combos that show the first two are filled further down, and the
    // class is not needed until Intentar.
    m_calidad = app->Campo(QStringLiteral("Calidad")).trimmed();
    m_plano = app->Campo(QStringLiteral("PlanoMicro")).trimmed();
    m_clase = app->Campo(QStringLiteral("ServicioClase")).trimmed();
    // The stock grid is filled from the second result of the same batch, without a new query.
    if (app->HayMasResultados())
        app->CargarSQLMR(grdStock, false, true, Sentencia::Pendiente(), false);
    CargarComentarios();

    bool buffer = false;
    app->ComboCargarSQL(Llamada(QStringLiteral("Calidades_Cb")).Texto(Empresa), cboCalidad, buffer);
    cboCalidad->setEditText(m_calidad);
    FuncionesVarias::ComboValidarCodigoOpcional(false, cboCalidad);
    app->ComboCargarSQL(Llamada(QStringLiteral("Distribuciones_Cb2")).Texto(Empresa).Texto(QStringLiteral("1")), cboDistribucion,
                        buffer);
    // The source's seat plan is proposed only if it validates against the list just loaded.
    // Otherwise the combo is left blank, and Validar will not let the user go on without choosing
    // one.
    cboDistribucion->setEditText(m_plano);
    if (!FuncionesVarias::ComboValidarCodigo(cboDistribucion))
        cboDistribucion->setEditText(QString());
    app->ComboCargarSQL(Llamada(QStringLiteral("Servicios_Info_Plantillas_Cb")).Texto(Empresa), cmbCaractServicios, buffer);
    // No characteristic is proposed: both the selection and the text are cleared, and a blank one
    // is accepted when creating.
    cmbCaractServicios->setCurrentIndex(-1);
    cmbCaractServicios->setEditText(QString());

    CargarLista(griParadas, QStringLiteral("Servicios_Recorrido_Sel_gri2"), false);
    const int parada = I::Columna(griParadas, "Parada");
    if (parada > 0)
        griParadas->SetColWidth(parada, 25);
    CargarLista(sprDescuentos, QStringLiteral("Descuentos_Grupos_Grilla"), true);
    CargarLista(griFormasPago, QStringLiteral("FormasPago_Servicio_Grilla"), true);
    // These two columns can be edited by the user, and ArmarLote sends their current texts for
    // each ticked payment form. The range is built only when the column exists and there are rows.
    for (const char* c : {"Acum", "Desc"}) {
        const int col = I::Columna(griFormasPago, c);
        if (col > 0 && griFormasPago->MaxRows() > 0)
            griFormasPago->Celdas(col, 1, col, griFormasPago->MaxRows()).SetLock(false);
    }
    // The first payment form that begins with "EFEC" becomes the active row and has its tick
    // locked, so the user cannot change it there. The search stops at that row.
    for (int f = 1; f <= griFormasPago->MaxRows(); ++f)
        if (I::Dato(griFormasPago, "Forma", f).trimmed().startsWith(QLatin1String("EFEC"), Qt::CaseInsensitive)) {
            griFormasPago->SetActiveCell(1, f);
            griFormasPago->Celda(I::Columna(griFormasPago, "Sel"), f).SetLock(true);
            break;
        }
    // Hidden from view but still present in the grid.
    for (const char* c : {"Alta", "Usuario"}) {
        const int col = I::Columna(grdStock, c);
        if (col > 0)
            grdStock->SetColHidden(col, true);
    }
    // The stops, payment forms and discounts read whole: the service's data beside them has room.
    for (vaSpread* lista : {griParadas, griFormasPago, sprDescuentos})
        lista->PedirAnchoDeTextos(0.22);
    // Stock and comments start switched off; their check boxes enable the frames through
    // AplicarCopiarStock and AplicarCopiarComentario.
    chkCopiarStock->setChecked(false);
    fraStock->setEnabled(false);
    fraComentarios->setEnabled(false);
    return true;
}

// Fills a list with the procedure's rows for the source service and then leaves its tick column
// grey and open to the user. It needs m_salida, so Design calls it after parsing the departure.
void FrmServicioAdicional2::CargarLista(vaSpread* lista, const QString& procedimiento, bool bloqueada)
{
    FrmServicioAdicional2Interno::App(apl)->CargarSQL(lista, Llamada(procedimiento).Texto(Empresa).Texto(Servicio).FechaHora(m_salida),
                                                      false, true);
    FrmServicioAdicional2Interno::ColumnaSel(lista, false);
    (void)bloqueada;
}

void FrmServicioAdicional2::CargarComentarios()
{
    // Takes the same three keys as the other lists, but the tick column is not prepared here:
    // AplicarCopiarComentario does that when copying is switched on.
    FrmServicioAdicional2Interno::App(apl)->CargarSQL(
        grdComentario, Llamada(QStringLiteral("Servicios_Comentarios_Consulta")).Texto(Empresa).Texto(Servicio).FechaHora(m_salida),
        false, false);
    const int alta = FrmServicioAdicional2Interno::Columna(grdComentario, "Alta Fecha");
    const int comentario = FrmServicioAdicional2Interno::Columna(grdComentario, "Comentario");
    // Widths are set only with rows loaded and both columns found, because a missing column has no
    // valid number to pass.
    if (grdComentario->MaxRows() > 0 && alta > 0 && comentario > 0) {
        grdComentario->SetColWidth(alta, 10);
        grdComentario->SetColWidth(comentario, 250);
    }
}

// ---- list rules

void FrmServicioAdicional2::AplicarCopiarStock()
{
    namespace I = FrmServicioAdicional2Interno;
    // While this is set ReglaStock returns at once, so ticking rows from code cannot set off its
    // message for each seat. It stays set until after the message box at the end.
    m_ocupado = true;
    const bool si = chkCopiarStock->isChecked();
    fraStock->setEnabled(si);
    grdStock->setEnabled(si);
    const QColor cara = palette().color(QPalette::Button);
    // When copying is off the text takes the same colour as the background, which makes the seats
    // unreadable rather than merely disabled.
    if (grdStock->MaxRows() > 0 && grdStock->MaxCols() > 0)
        grdStock->Celdas(1, 1, grdStock->MaxCols(), grdStock->MaxRows())
            .SetBackColor(si ? QColor(Qt::white) : cara)
            .SetForeColor(si ? QColor(Qt::black) : cara);
    // The repaint above has turned the tick column white as well, so its grey is put back and it
    // is unlocked.
    if (si)
        I::ColumnaSel(grdStock, false);
    // Every row is first ticked or cleared with the box; when it is on, the pass below then
    // removes the ticks that cannot stand.
    for (int f = 1; f <= grdStock->MaxRows(); ++f)
        I::Marcar(grdStock, f, si);
    if (si) {
        bool noCopiables = false;
        for (int f = 1; f <= grdStock->MaxRows(); ++f) {
            if (!I::Marcada(grdStock, f))
                continue;
            // Stock of a type other than "S" cannot be copied. It loses its tick silently, without
            // counting for the message below.
            if (I::Dato(grdStock, "TipoStock", f).trimmed() != QLatin1String("S")) {
                I::Marcar(grdStock, f, false);
                continue;
            }
            bool copiable = true;
            // Both ends of the seat's journey must be ticked stops. An end that is not in the stop
            // list gives row 0 and does not block the seat: with A ticked and B unticked, a seat
            // from A to B is dropped, while one from A to an unlisted stop remains.
            for (const char* extremo : {"Origen", "Destino"}) {
                const int p = I::FilaDeParada(griParadas, I::Dato(grdStock, extremo, f));
                if (p > 0 && !I::Marcada(griParadas, p))
                    copiable = false;
            }
            if (!copiable) {
                I::Marcar(grdStock, f, false);
                noCopiables = true;
            }
        }
        // One message covers all the seats dropped for their stops, however many there were.
        if (noCopiables)
            Plataforma::MsgBox(QStringLiteral("          Existen butacas que no se pueden estockear ") + u'\n'
                                   + QStringLiteral("porque no está seleccionada la parada de origen o destino"),
                               vb::vbCritical, Plataforma::TituloAplicacion(), this);
    }
    m_ocupado = false;
}

void FrmServicioAdicional2::AplicarCopiarComentario()
{
    namespace I = FrmServicioAdicional2Interno;
    // Works like the stock switch but keeps the text black in both states, so the comments can
    // still be read while they are not being copied. All rows are ticked or cleared with the box;
    // no row is refused.
    const bool si = chkComentarios->isChecked();
    fraComentarios->setEnabled(si);
    grdComentario->setEnabled(si);
    if (grdComentario->MaxRows() > 0 && grdComentario->MaxCols() > 0)
        grdComentario->Celdas(1, 1, grdComentario->MaxCols(), grdComentario->MaxRows())
            .SetBackColor(si ? QColor(Qt::white) : palette().color(QPalette::Button))
            .SetForeColor(Qt::black);
    if (si)
        I::ColumnaSel(grdComentario, false);
    for (int f = 1; f <= grdComentario->MaxRows(); ++f)
        I::Marcar(grdComentario, f, si);
}

void FrmServicioAdicional2::ReglaStock(int fila)
{
    namespace I = FrmServicioAdicional2Interno;
    // The rule is for a row the user has just ticked while stock is being copied. Unticking needs
    // no check, and changes made by AplicarCopiarStock are skipped through m_ocupado.
    if (!chkCopiarStock->isChecked() || m_ocupado || fila < 1 || !I::Marcada(grdStock, fila))
        return;
    const QString tipo = I::Dato(grdStock, "TipoStock", fila).trimmed();
    QString refusal;
    // The first reason found is the one shown: the stock type, then the origin, then the
    // destination. As in AplicarCopiarStock, a stop missing from the list is no reason to refuse.
    if (tipo != QLatin1String("S")) {
        refusal = QStringLiteral("No se pueden seleccionar butacas con Tipo de Stock '") + tipo + u'\'';
    } else {
        const int origen = I::FilaDeParada(griParadas, I::Dato(grdStock, "Origen", fila));
        const int destino = I::FilaDeParada(griParadas, I::Dato(grdStock, "Destino", fila));
        if (origen > 0 && !I::Marcada(griParadas, origen))
            refusal = QStringLiteral("No se pueden estockear porque no está seleccionada la parada de origen");
        else if (destino > 0 && !I::Marcada(griParadas, destino))
            refusal = QStringLiteral("No se pueden estockear porque no está seleccionada la parada de destino");
    }
    if (refusal.isEmpty())
        return;
    FuncionesVarias::MostrarMensaje(refusal);
    // The tick is taken back after the message. If this write brought the rule in again, the guard
    // at the top would stop it, as the row is no longer ticked.
    I::Marcar(grdStock, fila, false);
}

void FrmServicioAdicional2::ReglaParada(int fila)
{
    namespace I = FrmServicioAdicional2Interno;
    // Counterpart of ReglaStock, run when a stop is unticked: between them, a ticked seat should
    // not be left with an unticked origin or destination. With stock copying off there is nothing
    // to protect.
    if (!chkCopiarStock->isChecked() || fila < 1 || I::Marcada(griParadas, fila))
        return;
    const QString codigo = I::Dato(griParadas, "Codigo", fila).trimmed();
    // One ticked seat that starts or ends at this stop is enough: the stop gets its tick back and
    // the search ends, so the message appears once.
    for (int f = 1; f <= grdStock->MaxRows(); ++f)
        if (I::Marcada(grdStock, f)
            && (I::Dato(grdStock, "Origen", f).trimmed() == codigo || I::Dato(grdStock, "Destino", f).trimmed() == codigo)) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No es posible desactivar. Existe stock seleccionado para esta parada"));
            I::Marcar(griParadas, fila, true);
            return;
        }
}

// Puts the tick back on the "EFEC" payment form when a click on its "Sel" cell finds it unticked.
// Clicks on headers or other columns are ignored.
void FrmServicioAdicional2::ReglaEfectivo(int col, int fila)
{
    namespace I = FrmServicioAdicional2Interno;
    if (fila < 1 || col != I::Columna(griFormasPago, "Sel"))
        return;
    if (I::Dato(griFormasPago, "Forma", fila).trimmed() == QLatin1String("EFEC") && !I::Marcada(griFormasPago, fila))
        I::Marcar(griFormasPago, fila, true);
}

// ---- combos and viewers

bool FrmServicioAdicional2::eventFilter(QObject* objeto, QEvent* evento)
{
    // The modifiers must be exactly CTRL, so CTRL-SHIFT-S passes through. For the three combos the
    // key is consumed by returning true and does not reach the edit box; for other objects it
    // follows the base class.
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_S && tecla->modifiers() == Qt::ControlModifier) {
            if (objeto == cboDistribucion)
                Seleccionar(cboDistribucion, QStringLiteral("Distribucion Asientos"));
            else if (objeto == cboCalidad)
                Seleccionar(cboCalidad, QStringLiteral("Calidades"));
            else if (objeto == cmbCaractServicios)
                Seleccionar(cmbCaractServicios, QStringLiteral("Características de Servicios"));
            else
                return Ventana::eventFilter(objeto, evento);
            return true;
        }
    }
    // Text that does not validate is cleared as the focus leaves the combo. The event is not
    // consumed, so the combo still gets its own handling of the focus change.
    if (evento->type() == QEvent::FocusOut)
        for (QComboBox* c : {cboDistribucion, cboCalidad, cmbCaractServicios})
            if (objeto == c && !FuncionesVarias::ComboValidarCodigoOpcional(false, c))
                c->setEditText(QString());
    return Ventana::eventFilter(objeto, evento);
}

void FrmServicioAdicional2::Seleccionar(QComboBox* combo, const QString& titulo)
{
    // An empty answer means that nothing was chosen, and the combo keeps the text it had.
    const QString elegido = FuncionesVarias::ComboSeleccionarDeGrilla(combo, titulo, true);
    if (!elegido.isEmpty())
        combo->setEditText(elegido);
}

void FrmServicioAdicional2::VerPlano()
{
    if (cboDistribucion->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una distribucion válida"));
        return;
    }
    // The viewer is made by name, and a null pointer ends the action quietly. It receives the code
    // taken from the combo, not the whole text.
    std::unique_ptr<Ventana> plano = RegistroVentanas::Crear("frmPlanoMicroConsultar2", this);
    if (!plano)
        return;
    plano->Fijar("Empresa", Empresa.trimmed()).Fijar("Codigo", FuncionesVarias::ComboObtenerCodigo(cboDistribucion));
    // The viewer is shown only if its Design succeeds, but it is unloaded in both cases.
    if (plano->Design())
        Plataforma::MostrarModal(plano.get());
    plano->Descargar();
}

void FrmServicioAdicional2::VerCaracteristicas()
{
    if (cmbCaractServicios->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una característica válida"));
        return;
    }
    std::unique_ptr<Ventana> vista = RegistroVentanas::Crear("frmConsultaInfoPlantillas", this);
    if (!vista)
        return;
    // The first three characters of the combo's text are the template code; ArmarLote cuts the
    // text at the same length.
    vista->Fijar("Empresa", Empresa.trimmed()).Fijar("CodigoPlantilla", cmbCaractServicios->currentText().left(3)).Fijar("Aplicacion", 1);
    Plataforma::MostrarModal(vista.get());
    vista->Descargar();
}

// ---- creation

bool FrmServicioAdicional2::Validar()
{
    // Shows the reason, moves the focus to the field at fault and returns false, so each check
    // below can end the validation in one statement.
    const auto falla = [](const QString& texto, QWidget* campo) {
        FuncionesVarias::MostrarMensaje(texto);
        campo->setFocus();
        return false;
    };
    if (cboDistribucion->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Debe ingresar una distribución válida"), cboDistribucion);
    ClsAplicacion* app = FrmServicioAdicional2Interno::App(apl);
    // True when the query succeeds and its first field is not blank, which means the distribution
    // brings its own qualities. A failed query counts as having none, and the user is then asked
    // for one.
    const bool conCalidades = app->ConsultarSQL(Llamada(QStringLiteral("Calidades_Distribuciones"))
                                                    .Texto(Empresa)
                                                    .Texto(cboDistribucion->currentText().trimmed())
                                                    .Texto(QString()))
                              && !app->Campo(1).trimmed().isEmpty();
    // The quality must come from one source. Without qualities in the distribution the combo must
    // name one; with them the combo must be blank, unless it is disabled, in which case its text
    // is not held against the user.
    if (!conCalidades && cboCalidad->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Debe ingresar una calidad válida"), cboCalidad);
    if (conCalidades && !cboCalidad->currentText().trimmed().isEmpty() && cboCalidad->isEnabled())
        return falla(QStringLiteral("La distribución seleccionada ya tiene calidades asociadas.") + u'\r'
                         + QStringLiteral("Por favor, cambie la distribución o no asigne calidad a la unidad."),
                     cboCalidad);
    if (txtFecha->Value().trimmed().isEmpty() || !txtFecha->Fecha().isValid())
        return falla(QStringLiteral("Debe ingresar una fecha válida"), txtFecha);
    // The text must fit HH:mm and be a real time: "08:30" passes and "25:00" does not.
    // cmdCrear_Click and ArmarLote use this same text later without checking it again.
    if (!QTime::fromString(txtHora->Value().trimmed(), QStringLiteral("HH:mm")).isValid())
        return falla(QStringLiteral("Debe ingresar una hora válida"), txtHora);
    return true;
}

LoteLlamadas FrmServicioAdicional2::ArmarLote(const QString& clase)
{
    namespace I = FrmServicioAdicional2Interno;
    // The batch is built in a fixed order: clean up, load the temporary rows, and create the
    // service as the last call. It reads the grids and combos as they stand, so each attempt
    // reflects the current ticks.
    ClsAplicacion* app = I::App(apl);
    LoteLlamadas lote;
    // Every attempt starts from empty temporary rows, so a retry never repeats them.
    lote << Llamada(QStringLiteral("Temporales_Limpiar"));
    // The count of ticked stops so far serves as the new order number, and the time adds up
    // minutes since the last ticked stop. Unticked stops are left out, but their time is carried
    // to the next ticked one.
    int orden = 0;
    double tiempo = 0;
    for (int f = 1; f <= griParadas->MaxRows(); ++f) {
        // Times before the first ticked stop do not count. With A ticked, B at 30 unticked and C
        // at 45 ticked, A is sent as order 1 with "0"; B raises the sum to 30, C to 75, and C is
        // sent as order 2 with "75".
        if (orden > 0)
            tiempo = std::round(tiempo + I::Dato(griParadas, "Tiempo", f).trimmed().toDouble());
        if (!I::Marcada(griParadas, f))
            continue;
        ++orden;
        lote << Llamada(QStringLiteral("Recorridos_Items_Tmp_Alta2"))
                    .Texto(QString::number(orden))
                    .Texto(I::Dato(griParadas, "Codigo", f).trimmed())
                    .Texto(orden == 1 ? QStringLiteral("0") : QString::number(qint64(tiempo)))
                    .Texto(QStringLiteral("0"))
                    .Texto(I::Dato(griParadas, "TiempoEspera", f).trimmed());
        // Starts the next stretch from zero, so each stop carries the time from the previous
        // ticked stop and not from the start of the journey.
        tiempo = 0;
    }
    // A journey needs a start and an end. An empty batch is returned here, although Intentar has
    // already counted the ticks with the same limit before calling.
    if (orden < 2)
        return {};
    // Desc and Acum are read from the grid at this moment, so the user's edits to them are
    // included.
    for (int f = 1; f <= griFormasPago->MaxRows(); ++f)
        if (I::Marcada(griFormasPago, f))
            lote << Llamada(QStringLiteral("FormasPagos_Servicios_Tmp_Alta"))
                        .Texto(Empresa)
                        .Texto(I::Dato(griFormasPago, "Forma", f))
                        .Texto(I::Dato(griFormasPago, "Desc", f))
                        .Texto(I::Dato(griFormasPago, "Acum", f));
    for (int f = 1; f <= sprDescuentos->MaxRows(); ++f)
        if (I::Marcada(sprDescuentos, f))
            lote << Llamada(QStringLiteral("Descuentos_Servicios_Tmp_Alta")).Texto(Empresa).Texto(I::Dato(sprDescuentos, "Tipo", f));
    // The temporary stock is emptied and filled only when copying is on; the flag in the creation
    // call below says the same. Each row carries the source service's keys, not the new departure.
    if (chkCopiarStock->isChecked()) {
        lote << Llamada(QStringLiteral("Stock_Tmp_Baja"));
        for (int f = 1; f <= grdStock->MaxRows(); ++f)
            if (I::Marcada(grdStock, f))
                lote << Llamada(QStringLiteral("Stock_Tmp_Alta3"))
                            .Texto(Empresa)
                            .Texto(Servicio)
                            .FechaHora(m_salida)
                            .Texto(I::Dato(grdStock, "Origen", f))
                            .Texto(I::Dato(grdStock, "Destino", f))
                            .Texto(I::Dato(grdStock, "Asiento", f))
                            .Texto(I::Dato(grdStock, "Agencia", f))
                            .Texto(I::Dato(grdStock, "Comentario", f))
                            .Texto(I::Dato(grdStock, "TipoStock", f));
    }
    // Follows the pattern of the stock. The comment's own date is read from its cell with
    // LeerSalida, so it is sent to the minute, and it travels beside the source's departure as a
    // separate value.
    if (chkComentarios->isChecked()) {
        lote << Llamada(QStringLiteral("Servicios_Comentarios_tmp_Baja"));
        for (int f = 1; f <= grdComentario->MaxRows(); ++f)
            if (I::Marcada(grdComentario, f))
                lote << Llamada(QStringLiteral("Servicios_Comentarios_Tmp_Alta"))
                            .Texto(Empresa)
                            .Texto(Servicio)
                            .FechaHora(m_salida)
                            .FechaHora(I::LeerSalida(I::Dato(grdComentario, "Alta Fecha", f)))
                            .Texto(I::Dato(grdComentario, "Usuario", f))
                            .Texto(I::Dato(grdComentario, "HojaRuta", f))
                            .Texto(I::Dato(grdComentario, "Comentario", f))
                            .Texto(I::Dato(grdComentario, "Agencia", f))
                            .Texto(I::Dato(grdComentario, "Orden", f))
                            .Omitido()
                            .Texto(I::Dato(grdComentario, "Sel", f));
    }
    // The format ends in a space so that the time can be appended: 5 March 2030 with "08:30" gives
    // "05/03/2030 08:30", the same form in which the source departure is sent.
    const QString nueva = txtFecha->Fecha().toString(QStringLiteral("dd/MM/yyyy ")) + txtHora->Value().trimmed();
    // The creation comes last because the rows it relates to must be in place by then. The
    // arguments are positional, so their order must be kept: source, new departure, codes cut from
    // the combos, user and agency, then the copy flags as "1" or "0" around the characteristic,
    // and the class.
    lote << Llamada(QStringLiteral("Servicios_Adicional_Crear20"))
                .Texto(Empresa)
                .Texto(Servicio)
                .Texto(m_salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")))
                .Texto(nueva)
                .Texto(FuncionesVarias::ComboObtenerCodigo(cboDistribucion))
                .Texto(cboCalidad->currentText().left(2).trimmed())
                .Texto(app->Usuario)
                .Texto(app->Agencia)
                .Texto(chkCopiarStock->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                .Texto(chkComentarios->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                .Texto(cmbCaractServicios->currentText().left(3).trimmed())
                .Texto(chkCopiarParadasInhab->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                .Texto(chkCopiarPasajerosIntCab->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                .Texto(clase);
    return lote;
}

void FrmServicioAdicional2::cmdCrear_Click()
{
    if (!Validar())
        return;
    // Validar has accepted both parts, so this is a valid moment. Both departures are held to the
    // minute, which makes the equality below exact.
    const QDateTime nueva = QDateTime(txtFecha->Fecha(), QTime::fromString(txtHora->Value().trimmed(), QStringLiteral("HH:mm")));
    // The same departure is allowed after a warning; answering No returns to the window with
    // everything as it was.
    if (nueva == m_salida
        && Plataforma::MsgBox(QStringLiteral("El adicional a crear tiene la misma fecha ") + QStringLiteral("\r\n")
                                  + QStringLiteral("que el servicio original.  ¿Desea continuar?"),
                              vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), this)
               == vb::vbNo)
        return;
    // Each pass sends a whole new batch. The loop ends on success, on a refusal or when the user
    // gives up, since Intentar returns true only after a missing distance has been recorded.
    while (Intentar()) {
    }
}

// One attempt; true when it must be tried again (a distance was given).
bool FrmServicioAdicional2::Intentar()
{
    namespace I = FrmServicioAdicional2Interno;
    ClsAplicacion* app = I::App(apl);
    // Fewer than two stops ends before the class is asked.
    int marcadas = 0;
    // Counted before anything else so that the user is not asked for a class, and no call is sent,
    // for a journey that cannot be created.
    for (int f = 1; f <= griParadas->MaxRows(); ++f)
        marcadas += I::Marcada(griParadas, f) ? 1 : 0;
    if (marcadas < 2) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar dos o mas paradas"), vb::vbOKOnly, Plataforma::TituloAplicacion(), this);
        return false;
    }
    // The source's class is the default and is what gets sent when the user may not change it or
    // the chooser cannot be made.
    QString clase = m_clase;
    if (PermisoModificarClase) {
        if (std::unique_ptr<Ventana> elegir = RegistroVentanas::Crear("frmServicioClase", this)) {
            elegir->Fijar("Empresa", Empresa)
                .Fijar("ServicioClaseOriginal", m_clase)
                .Fijar("TipoOperacion", QStringLiteral("AD"))
                .Fijar("PermisoModificarClase", PermisoModificarClase);
            if (elegir->Design())
                Plataforma::MostrarModal(elegir.get());
            // The choice must be read after the modal window closes and before it is unloaded.
            const QVariant elegida = elegir->Leer("ServicioClase");
            elegir->Descargar();
            // A chooser that answers no class text (its stand-in) keeps the source's class.
            if (elegida.typeId() == QMetaType::QString) {
                clase = elegida.toString().trimmed();
                if (clase.isEmpty())
                    return false;   // cancelled: nothing is sent
            }
        }
    }
    const LoteLlamadas lote = ArmarLote(clase);
    // The wait cursor covers the query alone and is restored before any message or question
    // appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool hayFila = app->ConsultarSQLMR(false, lote, false);
    QApplication::restoreOverrideCursor();
    if (!hayFila) {
        // A driver's error has been shown already: one message per refusal.
        if (app->UltimoErrorDriver().isEmpty())
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Crear Servicio Adicional: ") + app->SQLParamOut());
        // Removes what the failed batch may have left in the temporary rows; the window stays open
        // for another try.
        LimpiarTemporales();
        return false;
    }
    // The first two columns are read by position. Code 0 means created, with the new service's
    // code as text; 2 leads to asking for a distance, 4 to marking seats, and other codes end with
    // their message.
    const int codigo = app->Campo(1).trimmed().toInt();
    const QString texto = app->Campo(2).trimmed();
    if (codigo == 0) {
        // The identifier is taken while this row is still current, because the loop below moves
        // past it.
        const int id = app->Campo(QStringLiteral("ServicioId")).trimmed().toInt();
        FuncionesVarias::MostrarMensaje(QStringLiteral("Servicio adicional creado con el codigo: ") + texto);
        // The batch's remaining results are consumed before other windows are called.
        while (app->HayMasResultados()) {
        }
        // The hours and kilometres window is used through its method when it has one with exactly
        // this signature; otherwise the same three values are set as properties and Design is
        // called.
        if (Ventana* horas = RegistroVentanas::Instancia("frmServiciosHorasKmPactadosSeleccionar")) {
            if (horas->metaObject()->indexOfMethod("ObtenerHorasKmPactados(int,int,bool)") >= 0) {
                QMetaObject::invokeMethod(horas, "ObtenerHorasKmPactados", Q_ARG(int, id), Q_ARG(int, -1), Q_ARG(bool, false));
            } else {
                horas->Fijar("ServicioID", id).Fijar("ServicioId2", -1).Fijar("Doble", false);
                horas->Design();
            }
            horas->Descargar();
        }
        // The name is looked up before an instance is requested, so an unregistered window skips
        // this step. Here there is no fallback: without the method the window is simply unloaded.
        if (RegistroVentanas::Conocida("frmServiciosComentariosBoletos"))
            if (Ventana* anuncio = RegistroVentanas::Instancia("frmServiciosComentariosBoletos")) {
                if (anuncio->metaObject()->indexOfMethod("SetearSeAnunciaA(QString,QString,QString,QString,bool)") >= 0)
                    QMetaObject::invokeMethod(anuncio, "SetearSeAnunciaA", Q_ARG(QString, Empresa), Q_ARG(QString, Servicio),
                                              Q_ARG(QString, texto), Q_ARG(QString, QString()), Q_ARG(bool, false));
                anuncio->Descargar();
            }
        // Set before hiding, so that a caller finds the result once the window goes. The window is
        // hidden rather than destroyed, which keeps its members readable.
        Exito = true;
        LimpiarTemporales();
        hide();
        return false;
    }
    FuncionesVarias::MostrarMensaje(texto);
    // After a distance is recorded it returns without cleaning, because the next batch begins with
    // Temporales_Limpiar. If the user gives up, control falls to the common ending below.
    if (codigo == 2) {
        if (PedirDistancia())
            return true;
    } else if (codigo == 4) {
        // The rejected seats come in a further result of this same batch, so they must be read
        // before LimpiarTemporales sends a new call.
        MarcarRechazadas();
        LimpiarTemporales();
        return false;
    }
    // Common ending for a refusal: the pending results are consumed first and the temporary rows
    // cleared afterwards.
    while (app->HayMasResultados()) {
    }
    LimpiarTemporales();
    return false;
}

bool FrmServicioAdicional2::PedirDistancia()
{
    namespace I = FrmServicioAdicional2Interno;
    // The distance asked for is between the ends of the journey. Intentar has made sure of at
    // least two ticked stops, so both rows are found and differ: with rows 2, 3 and 5 ticked, they
    // are 2 and 5.
    int primera = 0, ultima = 0;
    for (int f = 1; f <= griParadas->MaxRows(); ++f)
        if (I::Marcada(griParadas, f)) {
            if (primera == 0)
                primera = f;
            ultima = f;
        }
    const DistanciaParadas::Tramo tramo{Empresa, I::Dato(griParadas, "Codigo", primera).trimmed(),
                                        I::Dato(griParadas, "Parada", primera).trimmed(),
                                        I::Dato(griParadas, "Codigo", ultima).trimmed(), I::Dato(griParadas, "Parada", ultima).trimmed()};
    // Moves on from the refusal's result before another call is executed on the same application
    // object.
    I::App(apl)->HayMasResultados();
    // True means the distance was recorded and the creation can be tried again. The figure is
    // confirmed by the user first.
    return DistanciaParadas::PedirYGrabar(tramo, true, windowTitle(), this);
}

void FrmServicioAdicional2::MarcarRechazadas()
{
    namespace I = FrmServicioAdicional2Interno;
    // Shows in red the seats that the server refused, leaving the ticks alone so that the user
    // decides what to remove.
    ClsAplicacion* app = I::App(apl);
    const int asiento = I::Columna(grdStock, "Asiento");
    if (asiento < 1)
        return;
    // Clears the marks of an earlier attempt, so that only the seats in the latest refusal stand
    // out.
    for (int f = 1; f <= grdStock->MaxRows(); ++f)
        grdStock->Celda(asiento, f).SetBackColor(Qt::white).SetForeColor(Qt::black).SetFontBold(false);
    QStringList butacas;
    // The list is read from the next result of the batch. If there is none it stays empty, and the
    // grid is left with no marks.
    if (app->HayMasResultados() && app->ConsultarSQLMR(true, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        for (int r = 1; r <= app->cantidad(); ++r, app->MoveNext())
            butacas << app->Campo(QStringLiteral("Butaca")).trimmed();
    }
    // Seats are matched by their trimmed text, so several stock rows with the same seat are all
    // marked.
    for (int f = 1; f <= grdStock->MaxRows(); ++f)
        if (butacas.contains(grdStock->GetText(asiento, f).trimmed()))
            grdStock->Celda(asiento, f).SetFontBold(true).SetBackColor(QColor(255, 0, 0)).SetForeColor(Qt::white);
}

void FrmServicioAdicional2::LimpiarTemporales()
{
    // The return value is not used: this cleanup does not alter the outcome already shown, and
    // ArmarLote clears the rows again at the start of the next batch.
    FrmServicioAdicional2Interno::App(apl)->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Temporales_Limpiar")));
}

void FrmServicioAdicional2::cmdCancelar_Click()
{
    // PuedeSalir can keep the window open; in that case neither Exito nor the data on screen
    // changes.
    if (!PuedeSalir())
        return;
    // Set explicitly so that the caller sees no service created, even if the same window had
    // succeeded earlier.
    Exito = false;
    hide();
}

#include "moc_FrmServicioAdicional2.cpp"

ZOLM_VENTANA(FrmServicioAdicional2)
