/*
 * Turns stored colour numbers into QColor and back, and writes and reads the cells that show a
 * staff member's day. A colour read as text passes through NumeroDeTexto and then ColorDeNumero
 * before CeldaDia::Escribir paints with it. CeldaDia::Estado reads the state back from the cell's
 * text, as the colour is for the eye.
 */
#include "EstadoPersonal.h"

#include "platform/Mensajes.h"
#include "platform/vaSpread.h"

namespace EstadosPersonal {

QColor ColorDeNumero(qint64 numero)
{
    // Red sits in the lowest byte: 16776960 is 0xFFFF00, so red 0, green 255, blue 255, which is
    // cyan.
    return QColor(int(numero & 0xFF), int((numero >> 8) & 0xFF), int((numero >> 16) & 0xFF));
}

qint64 NumeroDeColor(const QColor& color)
{
    if (!color.isValid())
        return 0;
    return color.red() + 256 * qint64(color.green()) + 65536 * qint64(color.blue());
}

qint64 NumeroDeTexto(const QString& texto)
{
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    // A negative number, or one above white, does not fit the three colour bytes and gives 0, as
    // unreadable text does.
    return ok && numero >= 0 && numero <= kBlanco ? numero : 0;
}

QColor Inverso(const QColor& color) { return ColorDeNumero(Inverso(NumeroDeColor(color))); }

const QString& SinEstadoPorDefecto()
{
    static const QString texto = QStringLiteral("Debe haber al menos un estado no anulado marcado como 'Por defecto'");
    return texto;
}

const QString& PerderCambios()
{
    static const QString texto =
        QStringLiteral("Al efectuar esta operación se perderán los últimos cambios.\n¿Desea continuar?");
    return texto;
}

bool ConfirmarPerderCambios()
{
    return Plataforma::MsgBox(PerderCambios(), vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención")) == vb::vbYes;
}

} // namespace EstadosPersonal

namespace CeldaDia {

QColor ColorDelDia(bool feriado, bool domingo)
{
    // The holiday is tested first, so a Sunday that is also a holiday gets the holiday colour.
    if (feriado)
        return EstadosPersonal::kColorFeriados;
    if (domingo)
        return EstadosPersonal::kColorDomingos;
    return QColor(255, 255, 255);
}

void Escribir(vaSpread* grilla, int col, int fila, const QString& codigo, const QColor& color)
{
    grilla->SetText(col, fila, codigo);
    grilla->Celda(col, fila).SetBackColor(color).SetForeColor(color);
}

void EscribirPorDefecto(vaSpread* grilla, int col, int fila, bool feriado, bool domingo)
{
    Escribir(grilla, col, fila, QString(), ColorDelDia(feriado, domingo));
}

QString Estado(const vaSpread* grilla, int col, int fila) { return grilla->GetText(col, fila).trimmed().toUpper(); }

bool Coincide(const QString& texto, const QString& codigo)
{
    return texto.trimmed().compare(codigo.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace CeldaDia
