// What the data grid shows, taken out of it: the clipboard text and the
// spreadsheet file (libxlsxwriter).
#include "GrillaDatos.h"

#include <QHeaderView>
#include <QLocale>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTreeView>
#include <xlsxwriter.h>

namespace {
namespace GrillaDatosExportarInterno {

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
    QString limpio = texto.trimmed();
    const bool moneda = limpio.startsWith(u'$');
    if (moneda)
        limpio = limpio.mid(1).trimmed();
    const bool miles = limpio.contains(u',');
    limpio.remove(u',');
    bool ok = false;
    const double valor = QLocale::c().toDouble(limpio, &ok);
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

// Column widths of the sheet are in characters of its default font (about
// seven pixels each).
double AnchoEnCaracteres(int pixeles) { return std::max(1.0, pixeles / 7.0); }

QString TextoError(lxw_error codigo) { return QString::fromUtf8(lxw_strerror(codigo)); }

// Writes the workbook to the file; false with the reason.
bool EscribirLibro(const GrillaDatos& grilla, const QString& archivo, QString* error)
{
    const QByteArray nombre = archivo.toUtf8();
    lxw_workbook* libro = workbook_new(nombre.constData());
    if (!libro) {
        *error = QStringLiteral("No se pudo crear el archivo.");
        return false;
    }
    lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
    lxw_format* titulo = workbook_add_format(libro);
    format_set_bold(titulo);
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
    auto anotar = [&resultado](lxw_error r) {
        if (resultado == LXW_NO_ERROR)
            resultado = r;
    };
    const QList<GrillaDatos::ColumnaMostrada> columnas = grilla.ColumnasMostradas();
    for (qsizetype c = 0; c < columnas.size(); ++c) {
        const auto col = lxw_col_t(c);
        anotar(worksheet_set_column(hoja, col, col, AnchoEnCaracteres(columnas[c].Ancho), nullptr));
        anotar(worksheet_write_string(hoja, 0, col, columnas[c].Titulo.toUtf8().constData(), titulo));
    }
    lxw_row_t fila = 1;
    for (const int filaDatos : grilla.FilasMostradas()) {
        for (qsizetype c = 0; c < columnas.size(); ++c) {
            const QString texto = SinBlancos(grilla.TextoCelda(filaDatos, columnas[c].Columna));
            if (texto.isEmpty())
                continue;
            const auto col = lxw_col_t(c);
            const auto numero = columnas[c].Tipo == TipoColumnaDatos::Numero ? LeerNumero(texto) : std::nullopt;
            if (numero)
                anotar(worksheet_write_number(hoja, fila, col, numero->valor, formatoNumero(numero->formato)));
            else
                anotar(worksheet_write_string(hoja, fila, col, texto.toUtf8().constData(), nullptr));
        }
        ++fila;
    }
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

bool GrillaDatos::ExportarPlanilla(const QString& archivo, QString* error) const
{
    QString motivo;
    QTemporaryDir carpeta;
    const QString temporal = carpeta.filePath(QStringLiteral("grilla.xlsx"));
    bool ok = carpeta.isValid() && GrillaDatosExportarInterno::EscribirLibro(*this, temporal, &motivo);
    if (ok) {
        QFile origen(temporal);
        QSaveFile destino(archivo);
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
