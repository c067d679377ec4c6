/*
 * Holds stateless helpers for colour numbers, departure texts, the report control, column lookup
 * and grid painting. The departure functions try a list of formats in turn and rewrite the first
 * that fits as month first. The painting works on column numbers such as Columna returns, where 0
 * stands for a missing column and skips its step.
 */
#include "ComunPrecios.h"

#include <QDateTime>

#include <algorithm>

#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/clsGrilla.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"

QColor ComunPrecios::ColorDeNumero(const QString& numero)
{
    bool ok = false;
    const qint64 n = numero.trimmed().toLongLong(&ok);
    // Blank texts, negative numbers and those above 24 bits give black. 8454143 gives red 255,
    // green 255 and blue 128.
    if (!ok || n < 0 || n > 0xFFFFFF)
        return QColor(Qt::black);
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

qint64 ComunPrecios::NumeroDeColor(const QColor& color)
{
    return qint64(color.red()) + 256 * qint64(color.green()) + 65536 * qint64(color.blue());
}

QString ComunPrecios::SalidaMesPrimero(const QString& fecha, const QString& hora)
{
    const QString texto = hora.trimmed().isEmpty() ? fecha.simplified() : fecha.trimmed() + u' ' + hora.trimmed();
    // The single H accepts an hour of one digit: "05/03/2024 7:30" becomes "03/05/2024 07:30".
    // Seconds are read but dropped.
    for (const QString& forma : {QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy H:mm"),
                                 QStringLiteral("dd/MM/yyyy HH:mm:ss")}) {
        const QDateTime salida = QDateTime::fromString(texto, forma);
        if (salida.isValid())
            return salida.toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    }
    return QString();
}

QString ComunPrecios::SalidaDelLlamador(const QString& fecha)
{
    const QString texto = fecha.simplified();
    // The order settles ambiguous dates: "05/03/2024 10:00" is 5 March, while "12/31/2024 10:00"
    // fails as day first and is read by a later format.
    for (const char* forma : {"dd/MM/yyyy HH:mm", "dd/MM/yyyy H:mm", "dd/MM/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm",
                              "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "MM/dd/yyyy HH:mm", "MM/dd/yyyy HH:mm:ss"}) {
        const QDateTime salida = QDateTime::fromString(texto, QLatin1String(forma));
        if (salida.isValid())
            return salida.toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    }
    return fecha;
}

Plataforma::ControlReporte* ComunPrecios::Reporte(QObject* objeto)
{
    // The cast gives null for a null object as well as for one of another class, and both lead to
    // the program's control.
    if (auto* control = qobject_cast<Plataforma::ControlReporte*>(objeto))
        return control;
    return FuncionesVarias::ControlReportePrograma();
}

int ComunPrecios::Columna(const vaSpread* grilla, const char* encabezado)
{
    QString nombre = QLatin1String(encabezado);
    return FuncionesVarias::GrillaBuscarColumna(grilla, nombre);
}

QColor ComunPrecios::ColorMiembroGrupo() { return QColor(255, 255, 128); }

void ComunPrecios::PintarServicios(vaSpread* g, int codigo, int hora, int ori, int des, const QColor& claro)
{
    const int filas = g->MaxRows();
    if (filas < 1)
        return;
    const QColor azul(0, 0, 255);
    if (des > 0)
        g->Celdas(1, 1, des, filas).SetTypeHAlign(AlineacionH::Centro);
    if (codigo > 0)
        g->Celdas(1, 1, codigo, filas).SetBackColor(claro);
    if (hora > 0)
        g->Celdas(hora, 1, hora, filas).SetForeColor(azul).SetFontBold(true);
    // The second column is capped at the last one, in case "Ori" is the last.
    if (ori > 0)
        g->Celdas(ori, 1, std::min(ori + 1, g->MaxCols()), filas).SetForeColor(azul);
}


