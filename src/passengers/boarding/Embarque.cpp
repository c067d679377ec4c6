/*
 * Gives the boarding windows their shared helpers for reports, result sets, icons and dates. A
 * report goes through three steps in order: Reporte finds the control, PrepararReporte clears it
 * and sets its file and database, and MostrarReporte runs it and clears it again. The date
 * functions keep apart the day-first text of the cells and the month-first text of the callers.
 */
#include "Embarque.h"

#include <QPainter>
#include <QPainterPath>

#include "app/ClsAplicacion.h"
#include "platform/ControlReporte.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"

namespace {
namespace EmbarqueInterno {

// Tries the forms in order and returns the first that fits the whole text. simplified() trims the
// ends and reduces inner runs of spaces to one, so uneven spacing does not matter.
QDateTime Leer(const QString& texto, std::initializer_list<const char*> formas)
{
    const QString limpio = texto.simplified();
    for (const char* forma : formas) {
        const QDateTime fecha = QDateTime::fromString(limpio, QLatin1String(forma));
        if (fecha.isValid())
            return fecha;
    }
    return QDateTime();
}

} // namespace EmbarqueInterno
} // namespace

Plataforma::ControlReporte* Embarque::Reporte(const QVariant& control)
{
    // An empty variant or an object of another type casts to null and falls through to the
    // program's control.
    if (auto* reporte = qobject_cast<Plataforma::ControlReporte*>(control.value<QObject*>()))
        return reporte;
    return FuncionesVarias::ControlReportePrograma();
}

void Embarque::PrepararReporte(Plataforma::ControlReporte* reporte, ClsAplicacion& app, const QString& archivo)
{
    // Clearing comes first; done later it would wipe the file name set below.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(archivo);
    Plataforma::ControlReporte* datos = reporte;
    if (app.EjecucionZolmnet())
        FuncionesVarias::ReporteAsignarBaseDatos(datos, false, app.ZolmnetServidor());
    else
        FuncionesVarias::ReporteAsignarBaseDatos(datos, true, QString());
}

void Embarque::MostrarReporte(Plataforma::ControlReporte* reporte)
{
    if (reporte->Destination != Plataforma::ControlReporte::crptToFile)
        reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->SetAction(1);
    NEEDED1::LimpiarReporte(reporte);
}

bool Embarque::SiguienteConjunto(ClsAplicacion& app)
{
    if (!app.HayMasResultados())
        return false;
    // Pendiente() stands for the statement already open, so this reads on in it instead of
    // starting a new one.
    app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    app.MoveFirst();
    return true;
}

QPixmap Embarque::MarcaEmbarcado()
{
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 60));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QPainterPath tilde;
    tilde.moveTo(4, 8.5);
    tilde.lineTo(7, 11.5);
    tilde.lineTo(12, 5);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tilde);
    return imagen;
}

QPixmap Embarque::IconoCopiar()
{
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // The back sheet is drawn first; the white fill of the second, at (6, 5), covers the part
    // where they overlap.
    for (const QPoint esquina : {QPoint(1, 1), QPoint(6, 5)}) {
        p.setBrush(Qt::white);
        p.drawRect(QRect(esquina, QSize(8, 10)));
        for (int linea = 3; linea <= 7; linea += 2)
            p.drawLine(esquina + QPoint(2, linea), esquina + QPoint(6, linea));
    }
    return imagen;
}

QDateTime Embarque::FechaDeCelda(const QString& texto)
{
    const QDateTime fecha =
        EmbarqueInterno::Leer(texto, {"dd/MM/yyyy HH:mm", "dd/MM/yyyy H:mm", "dd/MM/yyyy HH:mm:ss", "d/M/yyyy H:mm"});
    if (fecha.isValid())
        return fecha;
    // A cell with only a day becomes 00:00 of that day.
    const QDate dia = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return dia.isValid() ? QDateTime(dia, QTime(0, 0)) : QDateTime();
}

QDateTime Embarque::FechaDeLlamador(const QString& texto)
{
    // Month first: 03/04 is 4 March here but 3 April in FechaDeCelda, so the two readers must not
    // be swapped.
    return EmbarqueInterno::Leer(texto, {"MM/dd/yyyy HH:mm", "MM/dd/yyyy H:mm", "MM/dd/yyyy HH:mm:ss"});
}

// Seconds are dropped, and an invalid date gives an empty text.
QString Embarque::TextoDeCelda(const QDateTime& fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm")); }
