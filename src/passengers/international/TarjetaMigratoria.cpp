/*
 * Gathers entry/exit cards over one or more runs and writes them as one A5 PDF, a card to a page.
 * Each run stamps its records with the Pais and TarjetaESModelo held at that moment, so both must
 * be set before ImprimirVisas is called. The stamped pages wait in m_paginas until a call flagged
 * as the last run draws them and empties the list. The static functions choose the layout, the
 * default country and the question put to the user before printing.
 */
#include "TarjetaMigratoria.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/ArchivosUsuario.h"
#include "ui/ArchivoIni.h"
#include "ui/NEEDED1.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace TarjetaMigratoriaInterno {

// The comparison is exact, so the code has to come without the country's name; anything other than
// AR or BR gets the Uruguayan title.
QString TituloPais(const QString& codigo)
{
    if (codigo == QLatin1String("AR"))
        return QStringLiteral("REPÚBLICA ARGENTINA - TARJETA DE ENTRADA / SALIDA");
    if (codigo == QLatin1String("BR"))
        return QStringLiteral("REPÚBLICA FEDERATIVA DO BRASIL - CARTÃO DE ENTRADA / SAÍDA");
    return QStringLiteral("REPÚBLICA ORIENTAL DEL URUGUAY - TARJETA DE ENTRADA / SALIDA");
}

} // namespace TarjetaMigratoriaInterno
} // namespace

bool TarjetaMigratoria::ValidarPais(const QString& pais)
{
    // Only the first two letters count, in either case: " ar Argentina" is reduced to "AR".
    const QString codigo = pais.trimmed().left(2).toUpper();
    return codigo == QLatin1String("AR") || codigo == QLatin1String("BR") || codigo == QLatin1String("UY");
}

QString TarjetaMigratoria::Formato(const QString& pais, const QString& modelo)
{
    // Unlike ValidarPais, the whole trimmed text is compared, so "AR" has a layout and "AR
    // Argentina" has none.
    const QString p = pais.trimmed().toUpper();
    const QString m = modelo.trimmed();
    if (p == QLatin1String("AR"))
        return QStringLiteral("4");
    // The model matters only for Brazil; a model other than 1 or 2 gives an empty text, which
    // ImprimirTarjetas takes as no run for that country.
    if (p == QLatin1String("BR"))
        return m == QLatin1String("1") ? QStringLiteral("1") : m == QLatin1String("2") ? QStringLiteral("3") : QString();
    if (p == QLatin1String("UY"))
        return QStringLiteral("2");
    return QString();
}

QString TarjetaMigratoria::ServidorVentasRed()
{
    return NEEDED1::LeerIni(QStringLiteral("TarjetasES"), QStringLiteral("ServidorVentasRed"), 0, QString(), ArchivoIni::Ruta());
}

QString TarjetaMigratoria::PaisPredeterminado(const QString& codigo, const QString& servidor)
{
    const QString red = ServidorVentasRed();
    // Without the isEmpty test, an empty server name would equal an unset setting and turn UR into
    // UY.
    return codigo == QLatin1String("UR") && !red.isEmpty() && servidor == red ? QStringLiteral("UY") : codigo;
}

bool TarjetaMigratoria::SegundaTarjetaPredeterminada(const QString& origen, const QString& destino)
{
    return (origen == QLatin1String("AR") && destino == QLatin1String("BR")) || (origen == QLatin1String("BR") && destino == QLatin1String("AR"));
}

QString TarjetaMigratoria::Confirmacion(int n, bool opcion1, bool opcion2, const QString& pais1, const QString& modelo1,
                                        const QString& pais2, const QString& modelo2)
{
    const auto linea = [](const QString& prefijo, const QString& pais, const QString& modelo) {
        return prefijo + pais + QStringLiteral("(Modelo ") + modelo + u')';
    };
    // Each person gets a card per country, so the total doubles: n = 3 announces 6 cards, then 3
    // for each country with its model.
    if (opcion1 && opcion2)
        return QStringLiteral("Se imprimiran ") + QString::number(2 * n) + QStringLiteral(" tarjetas de E/S\r\n")
               + linea(QString::number(n) + QStringLiteral(" a "), pais1, modelo1) + QStringLiteral("\r\n")
               + linea(QString::number(n) + QStringLiteral(" a "), pais2, modelo2);
    return QStringLiteral("Se imprimiran ") + QString::number(n) + QStringLiteral(" tarjetas de E/S\r\n")
           + linea(QStringLiteral("A "), opcion1 ? pais1 : pais2, opcion1 ? modelo1 : modelo2);
}

bool TarjetaMigratoria::ImprimirVisas(const QString& formato, bool ultimaCorrida)
{
    // Country, model and record are copied into the page, so the caller may change Pais or clear
    // the list for the next run. m_boletos is not emptied here; without LimpiarBoletos the same
    // people would be added again.
    for (const RegistroTarjeta& r : m_boletos) {
        m_paginas << Pagina{formato, Pais, TarjetaESModelo, r};
        m_impresas << formato + u'|' + Pais + u'|' + TarjetaESModelo + u'|' + r.ApellidoNombre;
    }
    // True here means only that the pages were gathered; no file has been touched yet.
    if (!ultimaCorrida)
        return true;
    const QString archivo = !ArchivoSalida.isEmpty() ? ArchivoSalida
                                                     : QDir(Plataforma::CarpetaUsuario()).filePath(QStringLiteral("TarjetasES.pdf"));
    // The inner block destroys painter and writer before the file is opened for the user, so the
    // document is complete by then.
    bool escrito = false;
    {
        QPdfWriter pdf(archivo);
        pdf.setPageSize(QPageSize(QPageSize::A5));
        pdf.setTitle(QStringLiteral("Tarjetas de E/S"));
        // The resolution is set before painting begins because the coordinates below are in its
        // units: at 150 dpi a box 56 high measures about 9.5 mm.
        pdf.setResolution(150);
        QPainter p;
        // When the painter cannot start on the file, escrito stays false and that becomes the
        // result.
        if (p.begin(&pdf)) {
            escrito = true;
            const int ancho = pdf.width();
            for (qsizetype i = 0; i < m_paginas.size(); ++i) {
                // The writer already starts on a first page, so a new one is needed only between
                // cards.
                if (i > 0)
                    pdf.newPage();
                const Pagina& hoja = m_paginas[i];
                const RegistroTarjeta& r = hoja.registro;
                QFont titulo(QStringLiteral("Sans"), 11, QFont::Bold);
                p.setFont(titulo);
                int y = 60;
                p.drawText(QRect(0, y, ancho, 40), Qt::AlignHCenter, TarjetaMigratoriaInterno::TituloPais(hoja.pais));
                y += 50;
                p.setFont(QFont(QStringLiteral("Sans"), 9));
                p.drawText(QRect(0, y, ancho, 30), Qt::AlignHCenter,
                           QStringLiteral("Modelo ") + hoja.modelo + QStringLiteral(" - Formato ") + hoja.formato);
                y += 60;
                const auto conCodigo = [](const QString& texto, const QString& codigo) {
                    return codigo.isEmpty() ? texto : texto + QStringLiteral(" (") + codigo + u')';
                };
                QList<std::pair<QString, QString>> campos = {
                    {QStringLiteral("Apellido y nombre"), r.ApellidoNombre},
                    {QStringLiteral("Documento"), r.TipoDocumento + u' ' + r.DocumentoNumero},
                    {QStringLiteral("Fecha de nacimiento"), r.FechaNacimiento},
                    {QStringLiteral("Sexo"), r.Sexo},
                    {QStringLiteral("Nacionalidad"), conCodigo(r.Nacionalidad, r.CodigoPaisIntNacionalidad)},
                    {QStringLiteral("País de residencia"), conCodigo(r.PaisResidencia, r.CodigoPaisIntPaisResidencia)},
                    {QStringLiteral("Empresa transportista"), r.Empresa},
                    {QStringLiteral("País de origen"), conCodigo(r.PaisDestinoOrigen, r.CodigoPaisDestinoOrigen)},
                };
                // Seat and fleet number get a box only when present; crew cards made by
                // Tripulacion::Tarjeta fill neither and have eight boxes.
                if (!r.Asiento.isEmpty())
                    campos.append({QStringLiteral("Butaca / Servicio"), r.Asiento + QStringLiteral(" / ") + r.Servicio});
                if (!r.NumeroInterno.isEmpty())
                    campos.append({QStringLiteral("Interno"), r.NumeroInterno});
                // Boxes are 56 high and start every 64 units, so ten fields run from y = 170 down
                // to 802. The font goes bold for the value and back to plain for the next label.
                for (const auto& [rotulo, valor] : campos) {
                    p.drawRect(40, y, ancho - 80, 56);
                    p.drawText(QRect(50, y + 4, ancho - 100, 20), Qt::AlignLeft, rotulo);
                    p.setFont(QFont(QStringLiteral("Sans"), 10, QFont::Bold));
                    p.drawText(QRect(50, y + 26, ancho - 100, 26), Qt::AlignLeft, valor);
                    p.setFont(QFont(QStringLiteral("Sans"), 9));
                    y += 64;
                }
            }
            p.end();
        }
    }
    // The pages are dropped even when writing failed, so another attempt has to gather its cards
    // again.
    m_paginas.clear();
    if (escrito && AbrirAlTerminar)
        FuncionesVarias::AbrirArchivo(false, archivo);
    return escrito;
}
