// What the data grid shows, taken out of it: the clipboard text and the
// spreadsheet file (libxlsxwriter).
#include "GrillaDatos.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTreeView>
#include <xlsxwriter.h>

namespace {
namespace GrillaDatosExportarInterno {

// Grid cells go out as text pieces joined by these two, which TextoPortapapeles uses between
// columns and between rows.
const QString kTab = QStringLiteral("\t");
const QString kFinLinea = QStringLiteral("\r\n");

// The text without its leading and trailing blanks (only blanks: other
// characters stay, as a cell shows them).
QString SinBlancos(const QString& texto)
{
    qsizetype inicio = 0, fin = texto.size();
    while (inicio < fin && texto.at(inicio) == u' ')
        ++inicio;
    while (fin > inicio && texto.at(fin - 1) == u' ')
        --fin;
    return texto.mid(inicio, fin - inicio);
}

// A number as a number cell shows it ("1,234.50", "$ 12.00", "-3"): its
// value and the spreadsheet format that writes it alike; nothing when the
// text is no number.
struct NumeroMostrado {
    double valor = 0;
    QString formato;
};
std::optional<NumeroMostrado> LeerNumero(const QString& texto)
{
    // The sign is lifted from in front of the currency mark and put back before the digits, so
    // "-$12.00" is read as "-12.00" and keeps its mark in the format.
    QString limpio = texto.trimmed();
    const bool negativo = limpio.startsWith(QStringLiteral("-$"));
    if (negativo)
        limpio.remove(0, 1);
    const bool moneda = limpio.startsWith(u'$');
    if (moneda)
        limpio = limpio.mid(1).trimmed();
    if (negativo)
        limpio.prepend(u'-');
    // The commas are noted for the format and then dropped: "1,234.50" gives 1234.5 with #,##0.00,
    // "1234.50" the same value with 0.00.
    const bool miles = limpio.contains(u',');
    limpio.remove(u',');
    bool ok = false;
    const double valor = QLocale::c().toDouble(limpio, &ok);
    // Text with an exponent, such as "1e5", is refused although it converts, because the plain
    // formats built below would not show it as it stands.
    if (!ok || limpio.isEmpty() || limpio.contains(u'e', Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype punto = limpio.indexOf(u'.');
    const qsizetype decimales = punto < 0 ? 0 : limpio.size() - punto - 1;
    QString formato = miles ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimales > 0)
        formato += u'.' + QString(decimales, u'0');
    if (moneda)
        formato = QStringLiteral("\"$ \"") + formato;
    return NumeroMostrado{valor, formato};
}

// A date, a date and time or a time as the grid shows them ("17/12/2026",
// "17/12/2026 18:30", "18:30:05"): the spreadsheet's serial number and the
// format that writes it alike; nothing when the text is none of them.
struct FechaMostrada {
    double serie = 0;
    const char* formato = nullptr;
};
std::optional<FechaMostrada> LeerFecha(const QString& texto)
{
    // The five lengths (19, 16, 10, 8 and 5) differ, so the length of the text alone picks the one
    // form that is tried.
    static const struct {
        const char* qt;
        const char* planilla;
    } kFormas[] = {{"dd/MM/yyyy HH:mm:ss", "dd/mm/yyyy hh:mm:ss"}, {"dd/MM/yyyy HH:mm", "dd/mm/yyyy hh:mm"},
                   {"dd/MM/yyyy", "dd/mm/yyyy"}, {"HH:mm:ss", "hh:mm:ss"}, {"HH:mm", "hh:mm"}};
    const QString limpio = texto.trimmed();
    for (const auto& forma : kFormas) {
        const QString qt = QLatin1String(forma.qt);
        if (limpio.size() != qt.size())
            continue;
        if (!qt.contains(u'/')) {
            const QTime hora = QTime::fromString(limpio, qt);
            // A time alone is a fraction of a day: 18:30 is 66,600,000 of 86,400,000 ms, about
            // 0.7708.
            if (hora.isValid())
                return FechaMostrada{hora.msecsSinceStartOfDay() / 86400000.0, forma.planilla};
            continue;
        }
        const QDateTime momento = QDateTime::fromString(limpio, qt);
        // The sheet's day count starts in 1900, so a date before that stays text.
        if (!momento.isValid() || momento.date().year() < 1900)
            continue;
        const QDate d = momento.date();
        const QTime h = momento.time();
        // Days are the whole part and the time the fraction: 17/12/2026 18:30 becomes about
        // 46373.7708. A date without a time parses as midnight and gives a whole number.
        lxw_datetime dt{d.year(), d.month(), d.day(), h.hour(), h.minute(), double(h.second())};
        return FechaMostrada{lxw_datetime_to_excel_datetime(&dt), forma.planilla};
    }
    return std::nullopt;
}

// The sheet's cells hold at most this many characters; a longer text is cut
// and ends in a mark.
constexpr qsizetype kLargoCelda = 32767;
QString CabeEnCelda(const QString& texto)
{
    if (texto.size() <= kLargoCelda)
        return texto;
    // One place is kept for the mark. When the last unit kept would be the first half of a
    // surrogate pair, it goes as well, because half a pair cannot be turned into proper UTF-8.
    qsizetype corte = kLargoCelda - 1;
    if (texto.at(corte - 1).isHighSurrogate())
        --corte;
    return texto.left(corte) + QChar(0x2026);
}

// A sheet's name: at most 31 characters, none of []:*?/\.
QString NombreHoja(QString nombre)
{
    static const QRegularExpression kProhibidos(QStringLiteral("[\\[\\]:*?/\\\\]"));
    // The second trim is for a cut at 31 that lands just after a blank.
    nombre = nombre.remove(kProhibidos).trimmed().left(31).trimmed();
    return nombre.isEmpty() ? QStringLiteral("Hoja1") : nombre;
}

// Column widths of the sheet are in characters of its default font (about
// seven pixels each).
double AnchoEnCaracteres(int pixeles) { return std::max(1.0, pixeles / 7.0); }

QString TextoError(lxw_error codigo) { return QString::fromUtf8(lxw_strerror(codigo)); }

// Writes the workbook to the file; false with the reason.
bool EscribirLibro(const GrillaDatos& grilla, const QString& archivo, const QString& nombreHoja, QString* error)
{
    const QByteArray nombre = archivo.toUtf8();
    // The workbook is released by workbook_close, so once it has been created no path may leave
    // before that call.
    lxw_workbook* libro = workbook_new(nombre.constData());
    if (!libro) {
        *error = QStringLiteral("No se pudo crear el archivo.");
        return false;
    }
    const QByteArray hojaUtf8 = NombreHoja(nombreHoja).toUtf8();
    lxw_worksheet* hoja = workbook_add_worksheet(libro, hojaUtf8.constData());
    lxw_format* titulo = workbook_add_format(libro);
    format_set_bold(titulo);
    // One workbook format per distinct format text, made at first use and then shared, so a long
    // column does not add a format per cell.
    QMap<QString, lxw_format*> formatos;
    auto formatoNumero = [&](const QString& f) {
        lxw_format*& formato = formatos[f];
        if (!formato) {
            formato = workbook_add_format(libro);
            format_set_num_format(formato, f.toUtf8().constData());
        }
        return formato;
    };

    lxw_error resultado = LXW_NO_ERROR;
    // Keeps the first failure and lets the later calls run, so the reason given is the original
    // one and the workbook still reaches its close.
    auto anotar = [&resultado](lxw_error r) {
        if (resultado == LXW_NO_ERROR)
            resultado = r;
    };
    const QList<GrillaDatos::ColumnaMostrada> columnas = grilla.ColumnasMostradas();
    const QList<int> filas = grilla.FilasMostradas();
    // Date columns, and text columns whose every cell is a date or a time,
    // are written as the spreadsheet's dates.
    QList<bool> fechas(columnas.size(), false);
    for (qsizetype c = 0; c < columnas.size(); ++c) {
        if (columnas[c].Tipo == TipoColumnaDatos::Fecha) {
            fechas[c] = true;
        } else if (columnas[c].Tipo == TipoColumnaDatos::Texto) {
            // Empty cells do not count against the column, but at least one date is needed:
            // "08:00", "", "09:30" makes a date column; "08:00", "n/a" does not, and the scan
            // stops there.
            bool alguna = false, todas = true;
            for (qsizetype i = 0; i < filas.size() && todas; ++i) {
                const QString texto = SinBlancos(grilla.TextoCelda(filas[i], columnas[c].Columna));
                alguna = alguna || !texto.isEmpty();
                todas = texto.isEmpty() || LeerFecha(texto).has_value();
            }
            fechas[c] = alguna && todas;
        }
    }
    for (qsizetype c = 0; c < columnas.size(); ++c) {
        const auto col = lxw_col_t(c);
        anotar(worksheet_set_column(hoja, col, col, AnchoEnCaracteres(columnas[c].Ancho), nullptr));
        anotar(worksheet_write_string(hoja, 0, col, CabeEnCelda(columnas[c].Titulo).toUtf8().constData(), titulo));
    }
    lxw_row_t fila = 1;
    for (const int filaDatos : filas) {
        for (qsizetype c = 0; c < columnas.size(); ++c) {
            const QString texto = SinBlancos(grilla.TextoCelda(filaDatos, columnas[c].Columna));
            if (texto.isEmpty())
                continue;
            const auto col = lxw_col_t(c);
            // A cell that cannot be read as its column's kind yields nothing here and goes out as
            // text, as the grid shows it.
            const auto numero = columnas[c].Tipo == TipoColumnaDatos::Numero ? LeerNumero(texto) : std::nullopt;
            const auto fecha = fechas[c] ? LeerFecha(texto) : std::nullopt;
            if (numero)
                anotar(worksheet_write_number(hoja, fila, col, numero->valor, formatoNumero(numero->formato)));
            else if (fecha)
                anotar(worksheet_write_number(hoja, fila, col, fecha->serie, formatoNumero(QLatin1String(fecha->formato))));
            else
                anotar(worksheet_write_string(hoja, fila, col, CabeEnCelda(texto).toUtf8().constData(), nullptr));
        }
        ++fila;
    }
    // Closing is what writes the file and frees the workbook, so it runs even after an earlier
    // error, and its own result is noted too.
    const lxw_error cierre = workbook_close(libro);
    anotar(cierre);
    if (resultado != LXW_NO_ERROR) {
        *error = TextoError(resultado);
        return false;
    }
    return true;
}

} // namespace GrillaDatosExportarInterno
} // namespace

QList<GrillaDatos::ColumnaMostrada> GrillaDatos::ColumnasMostradas() const
{
    QList<ColumnaMostrada> columnas;
    const QHeaderView* cabecera = Vista()->header();
    const QList<ColumnaGrillaDatos>& disenio = m_modelo->Columnas();
    // v walks the places on screen and c is the designed column standing there, so the list
    // follows the user's order.
    for (int v = 0; v < cabecera->count(); ++v) {
        const int c = cabecera->logicalIndex(v);
        if (c < 0 || c >= disenio.size() || disenio[c].Interna || cabecera->isSectionHidden(c) ||
            cabecera->sectionSize(c) == 0)
            continue;
        columnas.append({c, disenio[c].Titulo, cabecera->sectionSize(c), disenio[c].Tipo});
    }
    return columnas;
}

QList<int> GrillaDatos::FilasMostradas() const
{
    QList<int> filas;
    filas.reserve(CantidadFilas());
    // Walks the proxy's tree rather than the view, so open or closed headings make no difference.
    // Headings are entered but not listed; std::function lets the lambda call itself.
    std::function<void(const QModelIndex&)> recorrer = [&](const QModelIndex& padre) {
        const int cantidad = m_proxy->rowCount(padre);
        for (int f = 0; f < cantidad; ++f) {
            const QModelIndex indice = m_proxy->index(f, 0, padre);
            if (m_proxy->EsGrupo(indice))
                recorrer(indice);
            else if (const int fila = m_proxy->FilaDatos(indice); fila >= 0)
                filas.append(fila);
        }
    };
    recorrer(QModelIndex());
    return filas;
}

QString GrillaDatos::TextoCelda(int filaDatos, int columna) const
{
    const ColumnaGrillaDatos& c = m_modelo->Columnas().at(columna);
    // Check boxes and icons are treated here because TextoMostrado gives no text for a box, nor
    // for an icon whose column does not show descriptions.
    if (c.Tipo == TipoColumnaDatos::Casilla)
        return m_modelo->Valor(filaDatos, columna).toString();
    if (c.Tipo == TipoColumnaDatos::Icono) {
        const IconoColumnaDatos* icono = m_modelo->Icono(columna, m_modelo->Valor(filaDatos, columna));
        return icono ? icono->Descripcion : QString();
    }
    return m_modelo->TextoMostrado(filaDatos, columna).toString();
}

QString GrillaDatos::TextoPortapapeles() const
{
    namespace I = GrillaDatosExportarInterno;
    const QList<ColumnaMostrada> columnas = ColumnasMostradas();
    QStringList partes;
    for (const ColumnaMostrada& c : columnas)
        partes << c.Titulo;
    QString texto = partes.join(I::kTab) + I::kFinLinea;
    QStringList lineas;
    for (const int fila : FilasMostradas()) {
        partes.clear();
        for (const ColumnaMostrada& c : columnas)
            partes << I::SinBlancos(TextoCelda(fila, c.Columna));
        lineas << partes.join(I::kTab);
    }
    return texto + lineas.join(I::kFinLinea);
}

bool GrillaDatos::ExportarPlanilla(const QString& archivo, QString* error, const QString& hoja) const
{
    QString motivo;
    QTemporaryDir carpeta;
    const QString temporal = carpeta.filePath(QStringLiteral("grilla.xlsx"));
    // The workbook is built whole in a temporary folder, so a failure while writing cells does not
    // touch the destination. An invalid folder ends the chain with motivo still empty, which
    // selects the folder message further down.
    bool ok = carpeta.isValid() && GrillaDatosExportarInterno::EscribirLibro(*this, temporal, hoja, &motivo);
    if (ok) {
        QFile origen(temporal);
        QSaveFile destino(archivo);
        // commit is reached only when the bytes written match the source's size; until then
        // QSaveFile leaves a file already under that name as it was.
        ok = origen.open(QIODevice::ReadOnly) && destino.open(QIODevice::WriteOnly) &&
             destino.write(origen.readAll()) == origen.size() && destino.commit();
        if (!ok)
            motivo = destino.errorString();
    } else if (motivo.isEmpty()) {
        motivo = QStringLiteral("No se pudo crear la carpeta temporal.");
    }
    if (!ok && error)
        *error = motivo;
    return ok;
}
