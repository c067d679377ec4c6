/*
 * Collects passenger records and routine parameters and draws them as a PDF with one boarding pass
 * per page. The caller fills each PasajeroBoardingPass by property name and adds it to the list,
 * and ImprimirBoardingPass then reads the properties back by those same names. A name that was
 * never set prints as blank or zero and does not stop the printing. Passes and parameters stay in
 * the object until they are cleared, so a second print repeats them.
 */
#include "DatosAgencia.h"

#include <QDateTime>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/ArchivosUsuario.h"
#include "ui/FuncionesVarias.h"

// Setting a name again replaces its value in place, so names stay unique and keep the order in
// which they were first set. The comparison is case-sensitive.
void PasajeroBoardingPass::Fijar(const QString& nombre, const QVariant& valor)
{
    for (auto& [n, v] : m_propiedades)
        if (n == nombre) {
            v = valor;
            return;
        }
    m_propiedades.append({nombre, valor});
}

// An unknown name gives an invalid QVariant, which Texto turns into an empty string.
QVariant PasajeroBoardingPass::Valor(const QString& nombre) const
{
    for (const auto& [n, v] : m_propiedades)
        if (n == nombre)
            return v;
    return {};
}

QStringList PasajeroBoardingPass::Nombres() const
{
    QStringList nombres;
    for (const auto& p : m_propiedades)
        nombres << p.first;
    return nombres;
}

// Only the first two letters count, after trimming and in upper case: " arg Argentina" gives "AR"
// and passes. Uruguay is accepted as either "UR" or "UY", and an empty text is refused.
bool DatosAgencia::ValidarPais2(const QString& pais)
{
    const QString codigo = pais.trimmed().left(2).toUpper();
    return codigo == QLatin1String("AR") || codigo == QLatin1String("BR") || codigo == QLatin1String("CH")
           || codigo == QLatin1String("UR") || codigo == QLatin1String("UY");
}

// Appends without looking for the code, so a repeated one is kept twice and ParametroRutina
// answers with the first.
void DatosAgencia::RutinasParametrosAgregar(const QString& codigo, const QString& descripcion, double valor)
{
    m_parametros << Parametro{codigo, descripcion, valor};
}

// Stored codes are trimmed before comparing but the requested one is not, so callers must pass it
// without spaces.
double DatosAgencia::ParametroRutina(const QString& codigo, double predeterminado) const
{
    for (const Parametro& p : m_parametros)
        if (p.codigo.trimmed() == codigo)
            return p.valor;
    return predeterminado;
}

bool DatosAgencia::ImprimirBoardingPass()
{
    // The default name is fixed, so each print replaces the previous document in the user's
    // folder.
    const QString archivo = !ArchivoSalida.isEmpty() ? ArchivoSalida
                                                     : QDir(Plataforma::CarpetaUsuario()).filePath(QStringLiteral("BoardingPass.pdf"));
    // Becomes true once the painter can start on the file. With no passes listed it is still true,
    // and the document has a single blank page.
    bool escrito = false;
    {
        QPdfWriter pdf(archivo);
        pdf.setPageSize(QPageSize(QSizeF(210, 99), QPageSize::Millimeter));
        pdf.setPageOrientation(QPageLayout::Portrait);
        pdf.setTitle(QStringLiteral("Boarding Pass"));
        // All coordinates below are pixels at this resolution: at 150 per inch, the left margin of
        // 30 is about 5 mm. Changing it would rescale the whole pass.
        pdf.setResolution(150);
        QPainter p;
        if (p.begin(&pdf)) {
            escrito = true;
            const int ancho = pdf.width();
            // Minutes before departure at which to present oneself, 30 unless the host sets the
            // parameter; decimals are dropped, so 45.9 prints as 45.
            const int presentacion = int(ParametroRutina(QStringLiteral("BPPRE"), 30));
            for (qsizetype i = 0; i < m_boletos.size(); ++i) {
                // The painter opens the first page itself, so a new one is asked for only from the
                // second pass on.
                if (i > 0)
                    pdf.newPage();
                const PasajeroBoardingPass& b = m_boletos[i];
                p.setFont(QFont(QStringLiteral("Sans"), 12, QFont::Bold));
                p.drawText(QRect(30, 20, ancho - 60, 40), Qt::AlignLeft,
                           QStringLiteral("BOARDING PASS - ") + b.Texto(QStringLiteral("Empresa")) + QStringLiteral(" - ")
                               + b.Texto(QStringLiteral("Servicio")));
                p.setFont(QFont(QStringLiteral("Sans"), 9));
                // If the departure is missing or unreadable the date prints empty, but the
                // sentence about presenting oneself remains.
                const QDateTime salida = b.Valor(QStringLiteral("OrigenHorario")).toDateTime();
                const QList<std::pair<QString, QString>> campos = {
                    {QStringLiteral("Pasajero"), b.Texto(QStringLiteral("ApellidoNombre"))},
                    {QStringLiteral("Documento"), b.Texto(QStringLiteral("TipoDocumento")) + u' ' + b.Texto(QStringLiteral("DocumentoNumero"))},
                    {QStringLiteral("Nacionalidad"), b.Texto(QStringLiteral("Nacionalidad"))},
                    {QStringLiteral("Boleto / Butaca"), b.Texto(QStringLiteral("Boleto")) + QStringLiteral(" / ") + b.Texto(QStringLiteral("Asiento"))},
                    {QStringLiteral("Desde"), b.Texto(QStringLiteral("OrigenNombre")) + QStringLiteral(" (") + b.Texto(QStringLiteral("CodigoPaisOrigen")) + u')'},
                    {QStringLiteral("Hasta"), b.Texto(QStringLiteral("DestinoNombre")) + QStringLiteral(" (") + b.Texto(QStringLiteral("CodigoPaisDestino")) + u')'},
                    {QStringLiteral("Salida"), salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(" - presentarse ")
                                                   + QString::number(presentacion) + QStringLiteral(" minutos antes")},
                    {QStringLiteral("Servicio"), b.Texto(QStringLiteral("CalidadNombre"))},
                    {QStringLiteral("Importe"), SimboloMoneda + u' ' + QString::number(b.Valor(QStringLiteral("Importe")).toDouble(), 'f', 2)
                                                    + QStringLiteral(" (IVA ") + SimboloMoneda + u' '
                                                    + QString::number(b.Valor(QStringLiteral("ImporteIVA")).toDouble(), 'f', 2) + u')'},
                    {QStringLiteral("Agencia"), PaisAgencia + u' ' + PaisAgenciaDescripcion},
                };
                // The ten rows start at 70 and advance 28 each, ending with y at 350, so the code
                // lines below start at 360. Adding a field pushes them down by 28.
                int y = 70;
                for (const auto& [rotulo, valor] : campos) {
                    p.drawText(QRect(30, y, 260, 26), Qt::AlignLeft, rotulo);
                    p.drawText(QRect(300, y, ancho - 330, 26), Qt::AlignLeft, valor);
                    y += 28;
                }
                p.setFont(QFont(QStringLiteral("Monospace"), 10));
                int yz = y + 10;
                for (const QString& linea : b.Texto(QStringLiteral("CodigoICAO")).split(u'\r')) {
                    p.drawText(QRect(30, yz, ancho - 60, 26), Qt::AlignLeft, linea);
                    yz += 26;
                }
            }
            p.end();
        }
    }
    // Opened only here, after the block above has destroyed the writer and so finished the file.
    if (escrito && AbrirAlTerminar)
        FuncionesVarias::AbrirArchivo(false, archivo);
    return escrito;
}
