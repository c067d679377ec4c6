/*
 * Shows one stored service read-only and creates copies of it on the days picked in the calendar.
 * Design, run from Form_Load, reads the service once and keeps its id, departure time, copy limit
 * and format for the later steps. A change of selection rebuilds the grid with a row per day, and
 * Aplicar turns each row into its own call and writes the outcome back into it. Whether cmdAplicar
 * is enabled also tells if chosen days are still pending, so a finished run leaves nothing to ask
 * about on closing.
 */
#include "frmServiciosFueraLineaCopiar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CalendarioMeses.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosFueraLineaCopiarInterno {

// Tries the formats in order and takes the first that fits, so an ambiguous text is read day
// first: "03/04/2024 10:00" is 3 April, while "04/25/2024 10:00" has no month 25 and falls through
// to the month-first format. A date without a time gives midnight, and a text that fits no format
// gives an invalid QDateTime.
QDateTime LeerSalida(const QString& texto)
{
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy HH:mm:ss"),
                                   QStringLiteral("MM/dd/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime valor = QDateTime::fromString(texto.trimmed(), formato);
        if (valor.isValid())
            return valor;
    }
    return {};
}

int Columna(const vaSpread* g, const char* nombre)
{
    QString n = QString::fromUtf8(nombre);
    return FuncionesVarias::GrillaBuscarColumna(g, n);
}

} // namespace frmServiciosFueraLineaCopiarInterno
} // namespace

// Backgrounds for a row after its call: this one for the answer "0", kExiste for "1". Any other
// outcome leaves the row unpainted.
const QColor frmServiciosFueraLineaCopiar::kCreado(210, 255, 210);
const QColor frmServiciosFueraLineaCopiar::kExiste(255, 168, 168);

frmServiciosFueraLineaCopiar::frmServiciosFueraLineaCopiar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Copiar Servicio Fuera de Linea"), QStringLiteral("Servicios en Venta"))
{
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    const auto texto = [this](const char* nombre) {
        auto* e = Control<QLineEdit>(nombre);
        e->setReadOnly(true);
        return e;
    };
    const auto fecha = [this](const char* nombre, bool hora) {
        auto* f = Control<fpDateTime>(nombre);
        if (hora)
            f->SetFormato(QStringLiteral("HH:mm"));
        f->setReadOnly(true);
        return f;
    };
    txtIdaOrigen = texto("txtIdaOrigen");
    txtIdaDestino = texto("txtIdaDestino");
    fpFechaOrigen = fecha("fpFechaOrigen", false);
    fpHoraOrigen = fecha("fpHoraOrigen", true);
    fpFechaIdaDestino = fecha("fpFechaIdaDestino", false);
    fpHoraIdaDestino = fecha("fpHoraIdaDestino", true);
    txtVueltaOrigen = texto("txtVueltaOrigen");
    txtVueltaDestino = texto("txtVueltaDestino");
    fpFechaVueltaOrigen = fecha("fpFechaVueltaOrigen", false);
    fpHoraVueltaOrigen = fecha("fpHoraVueltaOrigen", true);
    fpFechaVueltaDestino = fecha("fpFechaVueltaDestino", false);
    fpHoraVueltaDestino = fecha("fpHoraVueltaDestino", true);
    ssCalendario = new CalendarioMensual(this, 2);
    ssCalendario->setObjectName(QStringLiteral("ssCalendario"));
    ssCalendario->setMinimumSize(460, 200);
    grdFechasSeleccionadas = Control<vaSpread>("grdFechasSeleccionadas");
    grdFechasSeleccionadas->SetMaxCols(4);
    grdFechasSeleccionadas->SetMaxRows(0);
    const char* cabeceras[] = {"Fecha", "Mensaje", "Estado", "Cantidad"};
    for (int c = 0; c < 4; ++c)
        grdFechasSeleccionadas->SetText(c + 1, 0, QString::fromUtf8(cabeceras[c]));
    grdFechasSeleccionadas->SetColWidth(1, 12);
    grdFechasSeleccionadas->SetColWidth(2, 30);
    grdFechasSeleccionadas->SetColWidth(4, 9);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("&Aplicar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    auto* ida = new QGroupBox(QStringLiteral("Ida"));
    F::Poner(ida, F::Campos({{"Origen", F::Control(txtIdaOrigen).Ocupa(2)},
                             {"Destino", F::Control(txtIdaDestino).Ocupa(2)},
                             {"Salida", fpFechaOrigen, fpHoraOrigen},
                             {"Llegada", fpFechaIdaDestino, fpHoraIdaDestino}}));
    auto* vuelta = new QGroupBox(QStringLiteral("Vuelta"));
    F::Poner(vuelta, F::Campos({{"Origen", F::Control(txtVueltaOrigen).Ocupa(2)},
                                {"Destino", F::Control(txtVueltaDestino).Ocupa(2)},
                                {"Salida", fpFechaVueltaOrigen, fpHoraVueltaOrigen},
                                {"Llegada", fpFechaVueltaDestino, fpHoraVueltaDestino}}));
    F::Poner(this, F::Columna({F::Fila({"Empresa", lblEmpresa, "Servicio", lblServicio, F::Estirar()}), F::Fila({ida, vuelta}),
                               F::Fila({ssCalendario, F::Control(grdFechasSeleccionadas).Estira(1)}),
                               F::Botones({}, {cmdAplicar, cmdVolver})}));
    resize(980, 560);

    connect(ssCalendario, &CalendarioMeses::SeleccionCambiada, this, &frmServiciosFueraLineaCopiar::SeleccionCambiada);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmServiciosFueraLineaCopiar::Aplicar);
    connect(cmdVolver, &QPushButton::clicked, this, &frmServiciosFueraLineaCopiar::Volver);
    // The days chosen and not applied are the work; leaving with them asks.
    Opciones.AlSalirConCambios = {QStringLiteral("Desea salir del formulario?"), vb::vbYesNo + vb::vbQuestion, QStringLiteral("Atencion")};
    NoSonCambios({this});
    // An emptied or zero quantity is one.
    connect(grdFechasSeleccionadas, &vaSpread::Change, this, [this](int col, int fila) {
        if (col == colCantidad && fila > 0 && grdFechasSeleccionadas->GetText(col, fila).trimmed().toDouble() == 0)
            grdFechasSeleccionadas->SetText(col, fila, QStringLiteral("1"));
    });
}

bool frmServiciosFueraLineaCopiar::Form_Load()
{
    Design();
    return true;
}

bool frmServiciosFueraLineaCopiar::Design()
{
    namespace I = frmServiciosFueraLineaCopiarInterno;
    // A second call leaves the loaded service, the calendar and the chosen days as they are. The
    // flag is set before the query, so a query that finds nothing is not repeated either.
    if (m_cargado)
        return true;
    m_cargado = true;
    // The columns are found by the headings the constructor wrote in row 0, so a heading renamed
    // there must be renamed here. ConfigurarColumnas and SeleccionCambiada need these indexes.
    m_colFecha = I::Columna(grdFechasSeleccionadas, "Fecha");
    m_colMensaje = I::Columna(grdFechasSeleccionadas, "Mensaje");
    m_colEstado = I::Columna(grdFechasSeleccionadas, "Estado");
    colCantidad = I::Columna(grdFechasSeleccionadas, "Cantidad");
    ClsAplicacion* app = Aplicacion();
    const bool hay = app->ConsultarSQLMR(true,
                                         Llamada(QStringLiteral("frmServiciosFueraLineaCopiar_Design2"))
                                             .Texto(Empresa)
                                             .Texto(Servicio)
                                             .FechaHora(I::LeerSalida(Fecha)),
                                         false);
    // Without a record each field reads as empty text: the id becomes 0, the limit 1, the format
    // flag false and the departure day invalid, which disables the calendar and cmdAplicar below.
    const auto c = [app, hay](const char* nombre) { return hay ? app->Campo(QLatin1String(nombre)).trimmed() : QString(); };
    m_id = c("ServicioFueraLineaId").toInt();
    m_hora = hay ? app->Campo(QStringLiteral("HoraIdaOrigen")) : QString();
    // Never below 1, the minimum that ConfigurarColumnas gives the quantity cells; an empty or
    // zero parameter therefore allows one copy per day.
    m_maximo = qMax(1, c("ParametroMaxCopiaFL").toInt());
    m_nuevoFormato = c("NuevoFormatoFL") == QLatin1String("1");
    lblEmpresa->setText(c("Empresa"));
    lblServicio->setText(Servicio);
    txtIdaOrigen->setText(c("IdaOrigen"));
    txtIdaDestino->setText(c("IdaDestino"));
    fpFechaOrigen->SetValue(c("FechaIdaOrigen"));
    fpHoraOrigen->SetValue(c("HoraIdaOrigen"));
    fpFechaIdaDestino->SetValue(c("FechaIdaDestino"));
    fpHoraIdaDestino->SetValue(c("HoraIdaDestino"));
    txtVueltaOrigen->setText(c("Vueltaorigen"));
    txtVueltaDestino->setText(c("VueltaDestino"));
    fpFechaVueltaOrigen->SetValue(c("FechaVueltaOrigen"));
    fpHoraVueltaOrigen->SetValue(c("HoraVueltaOrigen"));
    fpFechaVueltaDestino->SetValue(c("FechaVueltaDestino"));
    fpHoraVueltaDestino->SetValue(c("HoraVueltaDestino"));
    ConfigurarColumnas();

    // The days that can be picked: the service's day up to the same day a month later.
    const QDate d = QDate::fromString(c("FechaIdaOrigen"), QStringLiteral("dd/MM/yyyy"));
    ssCalendario->LimpiarSeleccion();
    if (!d.isValid()) {
        ssCalendario->setEnabled(false);
        cmdAplicar->setEnabled(false);
        return true;
    }
    // addMonths stays within the target month: from 31/01/2024 it gives 29/02/2024. The calendar
    // then covers whole months, 01/01/2024 to 29/02/2024, while only the days from 31/01 to 29/02,
    // both ends included, can be picked.
    const QDate l = d.addMonths(1);
    const QDate primera(d.year(), d.month(), 1);
    const QDate ultima(l.year(), l.month(), l.daysInMonth());
    ssCalendario->SetRango(primera, ultima);
    ssCalendario->MostrarFecha(primera);
    for (QDate dia = primera; dia <= ultima; dia = dia.addDays(1))
        ssCalendario->SetDiaHabilitado(dia, dia >= d && dia <= l);
    return true;
}

// Types, limits and locks are set on the rows that exist at the time, so this runs again after
// each rebuild of the rows. With no rows it only hides the Estado column.
void frmServiciosFueraLineaCopiar::ConfigurarColumnas()
{
    vaSpread* g = grdFechasSeleccionadas;
    g->SetColHidden(m_colEstado, true);
    const int filas = g->MaxRows();
    if (filas < 1)
        return;
    g->Celdas(m_colFecha, 1, m_colMensaje, filas).SetLock(true);
    g->Celdas(colCantidad, 1, colCantidad, filas)
        .SetCellType(TipoCelda::Entero)
        .SetTypeFloatMin(1)
        .SetTypeFloatMax(m_maximo)
        .SetLock(false);
}

// Rebuilds the list from the calendar instead of merging: each change of selection drops the rows,
// and quantities typed earlier return to 1. The day list counts from 0 and the grid's data rows
// from 1, hence i + 1.
void frmServiciosFueraLineaCopiar::SeleccionCambiada()
{
    vaSpread* g = grdFechasSeleccionadas;
    g->SetReDraw(false);
    g->SetMaxRows(0);
    const QList<QDate> dias = ssCalendario->Seleccionados();
    g->SetMaxRows(int(dias.size()));
    for (int i = 0; i < dias.size(); ++i) {
        g->SetText(m_colFecha, i + 1, dias[i].toString(QStringLiteral("dd/MM/yyyy")));
        g->SetText(colCantidad, i + 1, QStringLiteral("1"));
    }
    g->setEnabled(true);
    g->SetReDraw(true);
    ConfigurarColumnas();
}

// Each row is a call of its own with no batch around them, so a day that fails leaves the others
// created and the loop goes on. Afterwards the calendar and the button stay disabled: no second
// run is offered, and the rows remain as the report of this one.
void frmServiciosFueraLineaCopiar::Aplicar()
{
    vaSpread* g = grdFechasSeleccionadas;
    if (g->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay fechas seleccionadas"));
        return;
    }
    g->Celdas(colCantidad, 1, colCantidad, g->MaxRows()).SetLock(true);
    ClsAplicacion* app = Aplicacion();
    const QString procedimiento =
        m_nuevoFormato ? QStringLiteral("dbo.Servicios_FueraLinea_Copiar3") : QStringLiteral("dbo.Servicios_FueraLinea_Copiar2");
    for (int f = 1; f <= g->MaxRows(); ++f) {
        const QDate dia = QDate::fromString(g->GetText(m_colFecha, f), QStringLiteral("dd/MM/yyyy"));
        // For 05/04/2024 and a stored time of 08:30 the departure goes out as "2024-04-05 08:30".
        const Llamada copia = Llamada(procedimiento)
                                  .Entero(m_id)
                                  .Texto(dia.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + m_hora)
                                  .Texto(app->Usuario)
                                  .Entero(g->GetText(colCantidad, f).trimmed().toInt());
        // The message starts as an error and the colour as invalid; only the answers "0" and "1"
        // replace them, so no path leaves a row without a message.
        QString mensaje = QStringLiteral("Error");
        QColor color;
        if (app->ConsultarSQL(copia)) {
            const QString error = app->Campo(QStringLiteral("Error")).trimmed();
            if (error == QLatin1String("0")) {
                mensaje = QStringLiteral("Creados:") + app->Campo(QStringLiteral("CodigosServicios")).trimmed();
                color = kCreado;
            } else if (error == QLatin1String("1")) {
                mensaje = QStringLiteral("El servicio ya existe (1)");
                color = kExiste;
            }
        }
        // Any other answer, or none, is shown as an error on its row.
        g->SetText(m_colMensaje, f, mensaje);
        if (color.isValid())
            g->Celdas(1, f, g->MaxCols(), f).SetBackColor(color);
    }
    g->SetColWidth(m_colMensaje, qMax(30.0, g->MaxTextColWidth(m_colMensaje) + 1));
    ssCalendario->setEnabled(false);
    cmdAplicar->setEnabled(false);
}

void frmServiciosFueraLineaCopiar::Volver() { close(); }

// Rows exist only for chosen days, and Aplicar disables the button at its end. Three picked days
// therefore count as unsaved until the run is over, and the same three rows no longer do after it.
bool frmServiciosFueraLineaCopiar::HayCambiosSinGuardar() const
{
    return grdFechasSeleccionadas->MaxRows() > 0 && cmdAplicar->isEnabled();
}

ZOLM_VENTANA(frmServiciosFueraLineaCopiar)

#include "moc_frmServiciosFueraLineaCopiar.cpp"
