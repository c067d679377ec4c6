#include "DefinicionReporte.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Plataforma {

namespace {
namespace DefinicionReporteInterno {

const QString kRecursosReportes = QStringLiteral(":/reportes");

// "C:\Prog\Servicios_En_VentaV.Rpt" -> "Servicios_En_VentaV.json"
QString NombreDefinicion(const QString& archivoReporte)
{
    const qsizetype barra = std::max(archivoReporte.lastIndexOf(u'\\'), archivoReporte.lastIndexOf(u'/'));
    QString nombre = archivoReporte.mid(barra + 1).trimmed();
    const qsizetype punto = nombre.lastIndexOf(u'.');
    if (punto > 0)
        nombre.truncate(punto);
    return nombre.isEmpty() ? QString() : nombre + QStringLiteral(".json");
}

QString BuscarEnCarpeta(const QString& carpeta, const QString& nombre)
{
    if (carpeta.isEmpty())
        return {};
    const QDir dir(carpeta);
    const QStringList archivos = dir.entryList(QDir::Files | QDir::Readable);
    for (const QString& archivo : archivos)
        if (archivo.compare(nombre, Qt::CaseInsensitive) == 0)
            return dir.filePath(archivo);
    return {};
}

QStringList TextosDefinicion(const QJsonValue& valor)
{
    if (valor.isString())
        return {valor.toString()};
    QStringList textos;
    for (const QJsonValue& v : valor.toArray())
        textos << v.toString();
    return textos;
}

class LectorDefinicion {
public:
    explicit LectorDefinicion(QString* error) : m_error(error) {}

    bool Fallar(const QString& motivo)
    {
        if (m_error)
            *m_error = motivo;
        return false;
    }

    bool LeerPagina(const QJsonObject& pagina, DefinicionReporte* d)
    {
        const QString orientacion = pagina.value("orientacion").toString(QStringLiteral("vertical"));
        if (orientacion == u"vertical")
            d->orientacion = QPageLayout::Portrait;
        else if (orientacion == u"horizontal")
            d->orientacion = QPageLayout::Landscape;
        else
            return Fallar(QStringLiteral("Orientación desconocida: %1").arg(orientacion));
        const QString tamano = pagina.value("tamano").toString(QStringLiteral("A4"));
        if (tamano == u"A4")
            d->tamano = QPageSize::A4;
        else if (tamano == u"Carta")
            d->tamano = QPageSize::Letter;
        else if (tamano == u"Oficio")
            d->tamano = QPageSize::Legal;
        else
            return Fallar(QStringLiteral("Tamaño de página desconocido: %1").arg(tamano));
        d->margen = pagina.value("margen").toDouble(d->margen);
        d->letra = pagina.value("letra").toDouble(d->letra);
        // Bounds a page can hold: the margins leave room to print, the letter is legible.
        if (!(d->margen >= 0 && d->margen <= 50) || !(d->letra >= 4 && d->letra <= 72))
            return Fallar(QStringLiteral("Margen o tamaño de letra no válidos"));
        return true;
    }

    bool LeerColumna(const QJsonObject& o, DefinicionReporte* d)
    {
        ColumnaReporte c;
        c.campo = o.value("campo").toString();
        if (c.campo.isEmpty())
            return Fallar(QStringLiteral("Columna sin campo"));
        c.titulo = o.value("titulo").toString(c.campo);
        c.ancho = o.value("ancho").toDouble(1);
        if (!(c.ancho > 0 && c.ancho <= 1000))
            return Fallar(QStringLiteral("Ancho no válido en la columna %1").arg(c.campo));
        const QString tipo = o.value("tipo").toString(QStringLiteral("texto"));
        if (tipo == u"texto")
            c.tipo = ColumnaReporte::Tipo::Texto;
        else if (tipo == u"numero")
            c.tipo = ColumnaReporte::Tipo::Numero;
        else if (tipo == u"moneda")
            c.tipo = ColumnaReporte::Tipo::Moneda;
        else
            return Fallar(QStringLiteral("Tipo desconocido en la columna %1: %2").arg(c.campo, tipo));
        c.decimales = o.value("decimales").toInt(c.tipo == ColumnaReporte::Tipo::Moneda ? 2 : 0);
        if (c.decimales < 0 || c.decimales > 10)
            return Fallar(QStringLiteral("Decimales no válidos en la columna %1").arg(c.campo));
        const QString alineacion = o.value("alineacion").toString(
            c.tipo == ColumnaReporte::Tipo::Texto ? QStringLiteral("izquierda") : QStringLiteral("derecha"));
        if (alineacion == u"izquierda")
            c.alineacion = Qt::AlignLeft;
        else if (alineacion == u"derecha")
            c.alineacion = Qt::AlignRight;
        else if (alineacion == u"centro")
            c.alineacion = Qt::AlignHCenter;
        else
            return Fallar(QStringLiteral("Alineación desconocida en la columna %1: %2").arg(c.campo, alineacion));
        d->columnas << c;
        return true;
    }

    bool LeerTotal(const QJsonObject& o, DefinicionReporte* d)
    {
        TotalReporte t;
        t.columna = o.value("columna").toString();
        const bool existe = std::any_of(d->columnas.cbegin(), d->columnas.cend(), [&](const ColumnaReporte& c) {
            return c.campo.compare(t.columna, Qt::CaseInsensitive) == 0;
        });
        if (!existe)
            return Fallar(QStringLiteral("El total se refiere a una columna que no está: %1").arg(t.columna));
        const QString funcion = o.value("funcion").toString(QStringLiteral("suma"));
        if (funcion == u"suma")
            t.funcion = TotalReporte::Funcion::Suma;
        else if (funcion == u"cuenta")
            t.funcion = TotalReporte::Funcion::Cuenta;
        else
            return Fallar(QStringLiteral("Función de total desconocida: %1").arg(funcion));
        d->totales << t;
        return true;
    }

    bool Leer(const QJsonObject& raiz, DefinicionReporte* d)
    {
        d->titulo = raiz.value("titulo").toString();
        d->procedimiento = raiz.value("procedimiento").toString();
        if (d->procedimiento.isEmpty())
            return Fallar(QStringLiteral("La definición no nombra su procedimiento"));
        d->parametros = TextosDefinicion(raiz.value("parametros"));
        d->encabezado = TextosDefinicion(raiz.value("encabezado"));
        d->pie = TextosDefinicion(raiz.value("pie"));
        d->sinDatos = raiz.value("sinDatos").toString(d->sinDatos);
        d->pieTotalGeneral = raiz.value("totalGeneral").toString(d->pieTotalGeneral);
        if (!LeerPagina(raiz.value("pagina").toObject(), d))
            return false;
        const QJsonArray columnas = raiz.value("columnas").toArray();
        if (columnas.isEmpty())
            return Fallar(QStringLiteral("La definición no tiene columnas"));
        for (const QJsonValue& c : columnas)
            if (!LeerColumna(c.toObject(), d))
                return false;
        for (const QJsonValue& g : raiz.value("grupos").toArray()) {
            const QJsonObject o = g.toObject();
            GrupoReporte grupo;
            grupo.campo = o.value("campo").toString();
            if (grupo.campo.isEmpty())
                return Fallar(QStringLiteral("Grupo sin campo"));
            grupo.titulo = o.value("titulo").toString(QStringLiteral("{%1}").arg(grupo.campo));
            grupo.pie = o.value("pie").toString(QStringLiteral("Total"));
            d->grupos << grupo;
        }
        for (const QJsonValue& t : raiz.value("totales").toArray())
            if (!LeerTotal(t.toObject(), d))
                return false;
        return true;
    }

private:
    QString* m_error;
};

} // namespace DefinicionReporteInterno
} // namespace

bool DefinicionReporte::Leer(const QByteArray& json, DefinicionReporte* definicion, QString* error)
{
    using namespace DefinicionReporteInterno;
    QJsonParseError problema;
    const QJsonDocument documento = QJsonDocument::fromJson(json, &problema);
    LectorDefinicion lector(error);
    if (problema.error != QJsonParseError::NoError)
        return lector.Fallar(QStringLiteral("%1 (posición %2)").arg(problema.errorString()).arg(problema.offset));
    if (!documento.isObject())
        return lector.Fallar(QStringLiteral("La definición no es un objeto"));
    *definicion = DefinicionReporte();
    return lector.Leer(documento.object(), definicion);
}

QString DefinicionReporte::Buscar(const QString& archivoReporte, const QString& carpeta)
{
    using namespace DefinicionReporteInterno;
    const QString nombre = NombreDefinicion(archivoReporte);
    if (nombre.isEmpty())
        return {};
    QString ruta = BuscarEnCarpeta(carpeta, nombre);
    if (ruta.isEmpty())
        ruta = BuscarEnCarpeta(kRecursosReportes, nombre);
    return ruta;
}

} // namespace Plataforma
