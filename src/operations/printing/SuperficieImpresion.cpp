#include "SuperficieImpresion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ArchivosUsuario.h"
#include "platform/Mensajes.h"

namespace {
namespace SuperficieImpresionInterno {

QStringList g_instaladas;
QString g_predeterminada;
QString g_carpetaPdf;
int g_secuenciaPdf = 0;
constexpr int kResolucionPdf = 600;
constexpr double kMargenPdf = 5.0;  // the printable area of the PDF pages, as a printer leaves it

std::optional<QPageSize> TamanoDe(int codigo)
{
    switch (codigo) {
    case 1: return QPageSize(QPageSize::Letter);
    case 5: return QPageSize(QPageSize::Legal);
    case 8: return QPageSize(QPageSize::A3);
    case 9: return QPageSize(QPageSize::A4);
    case 11: return QPageSize(QPageSize::A5);
    case 258: return QPageSize(QSizeF(80, 297), QPageSize::Millimeter, QStringLiteral("Rollo 80 mm"));
    default: return std::nullopt;
    }
}

// Units of a scale mode per millimetre; 0 for device pixels (they depend on the printer).
double UnidadesPorMilimetro(int modo)
{
    switch (modo) {
    case 1: return 1440.0 / 25.4;  // twips
    case 6: return 1.0;
    default: return 0;
    }
}

} // namespace SuperficieImpresionInterno
} // namespace

const QString SuperficieImpresion::kImpresoraPdf = QStringLiteral("PDF");

SuperficieImpresion::SuperficieImpresion()
{
    m_fuente = QFont(QStringLiteral("Arial"));
    m_fuente.setPointSizeF(10);
    m_nombre = Predeterminada();
    NuevoDispositivo();
}

SuperficieImpresion::~SuperficieImpresion()
{
    if (m_pintor)
        KillDoc();
}

QStringList SuperficieImpresion::Instaladas()
{
    using namespace SuperficieImpresionInterno;
    if (!g_instaladas.isEmpty())
        return g_instaladas;
    QStringList nombres = QPrinterInfo::availablePrinterNames();
    nombres << kImpresoraPdf;
    return nombres;
}

void SuperficieImpresion::FijarInstaladas(const QStringList& nombres)
{
    SuperficieImpresionInterno::g_instaladas = nombres;
}

QString SuperficieImpresion::Predeterminada()
{
    using namespace SuperficieImpresionInterno;
    const QStringList instaladas = Instaladas();
    if (!g_predeterminada.isEmpty() && instaladas.contains(g_predeterminada))
        return g_predeterminada;
    const QString delSistema = QPrinterInfo::defaultPrinterName();
    if (!delSistema.isEmpty() && instaladas.contains(delSistema))
        return delSistema;
    return instaladas.value(0);
}

void SuperficieImpresion::FijarPredeterminada(const QString& nombre)
{
    SuperficieImpresionInterno::g_predeterminada = nombre;
}

QString SuperficieImpresion::Puerto(const QString& nombre)
{
    if (nombre == kImpresoraPdf)
        return QDir::toNativeSeparators(CarpetaPdf());
    const QPrinterInfo info = QPrinterInfo::printerInfo(nombre);
    return info.isNull() ? QString() : info.location();
}

QString SuperficieImpresion::CarpetaPdf()
{
    using namespace SuperficieImpresionInterno;
    if (!g_carpetaPdf.isEmpty())
        return g_carpetaPdf;
    return QDir(Plataforma::CarpetaUsuario()).filePath(QStringLiteral("Impresiones"));
}

void SuperficieImpresion::FijarCarpetaPdf(const QString& carpeta)
{
    SuperficieImpresionInterno::g_carpetaPdf = carpeta;
}

bool SuperficieImpresion::Seleccionar(const QString& nombre)
{
    if (!Instaladas().contains(nombre))
        return false;
    if (m_pintor)
        KillDoc();
    m_nombre = nombre;
    NuevoDispositivo();
    return true;
}

void SuperficieImpresion::NuevoDispositivo()
{
    using namespace SuperficieImpresionInterno;
    m_dispositivo.reset();
    m_archivoActual.clear();
    if (m_nombre.isEmpty())
        return;
    if (m_nombre == kImpresoraPdf) {
        QDir().mkpath(CarpetaPdf());
        m_archivoActual = QDir(CarpetaPdf()).filePath(
            QStringLiteral("Impresion-%1-%2.pdf")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                .arg(++g_secuenciaPdf, 3, 10, QLatin1Char('0')));
        auto pdf = std::make_unique<QPdfWriter>(m_archivoActual);
        pdf->setResolution(kResolucionPdf);
        pdf->setCreator(Plataforma::TituloAplicacion());
        m_dispositivo = std::move(pdf);
    } else {
        m_dispositivo = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(m_nombre), QPrinter::HighResolution);
    }
    m_dispositivo->setPageLayout(Diseno());
}

QPageLayout SuperficieImpresion::Diseno() const
{
    using namespace SuperficieImpresionInterno;
    const QPageSize tamano = TamanoDe(m_papel).value_or(QPageSize(QPageSize::A4));
    const QPageLayout::Orientation o = m_orientacion == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(tamano, o, QMarginsF(kMargenPdf, kMargenPdf, kMargenPdf, kMargenPdf), QPageLayout::Millimeter);
}

QRectF SuperficieImpresion::AreaImprimible() const
{
    if (auto* impresora = dynamic_cast<QPrinter*>(m_dispositivo.get()))
        return impresora->pageLayout().paintRect(QPageLayout::Millimeter);
    return Diseno().paintRect(QPageLayout::Millimeter);
}

double SuperficieImpresion::PixelesPorUnidadX() const
{
    using namespace SuperficieImpresionInterno;
    const double dpi = m_dispositivo ? m_dispositivo->logicalDpiX() : kResolucionPdf;
    const double porMm = UnidadesPorMilimetro(m_modoEscala);
    return porMm == 0 ? 1.0 : dpi / 25.4 / porMm;
}

double SuperficieImpresion::PixelesPorUnidadY() const
{
    using namespace SuperficieImpresionInterno;
    const double dpi = m_dispositivo ? m_dispositivo->logicalDpiY() : kResolucionPdf;
    const double porMm = UnidadesPorMilimetro(m_modoEscala);
    return porMm == 0 ? 1.0 : dpi / 25.4 / porMm;
}

double SuperficieImpresion::AMilimetrosX(double v) const
{
    if (m_modoEscala == 6)
        return v;
    const double dpi = m_dispositivo ? m_dispositivo->logicalDpiX() : 600;
    return v * PixelesPorUnidadX() * 25.4 / dpi;
}

double SuperficieImpresion::AMilimetrosY(double v) const
{
    if (m_modoEscala == 6)
        return v;
    const double dpi = m_dispositivo ? m_dispositivo->logicalDpiY() : 600;
    return v * PixelesPorUnidadY() * 25.4 / dpi;
}

void SuperficieImpresion::SetScaleMode(int modo)
{
    if (modo != 1 && modo != 3 && modo != 6)
        throw ErrorImpresion(380, QStringLiteral("Valor de propiedad no válido"));
    const double xPx = CurrentX * PixelesPorUnidadX(), yPx = CurrentY * PixelesPorUnidadY();
    m_modoEscala = modo;
    CurrentX = xPx / PixelesPorUnidadX();
    CurrentY = yPx / PixelesPorUnidadY();
}

double SuperficieImpresion::ScaleWidth() const
{
    const double dpi = m_dispositivo ? m_dispositivo->logicalDpiX() : 600;
    return AreaImprimible().width() * dpi / 25.4 / PixelesPorUnidadX();
}

double SuperficieImpresion::ScaleHeight() const
{
    const double dpi = m_dispositivo ? m_dispositivo->logicalDpiY() : 600;
    return AreaImprimible().height() * dpi / 25.4 / PixelesPorUnidadY();
}

double SuperficieImpresion::TwipsPerPixelY() const
{
    const double dpi = m_dispositivo ? m_dispositivo->logicalDpiY() : 600;
    return 1440.0 / dpi;
}

void SuperficieImpresion::SetFontName(const QString& nombre)
{
    if (!nombre.trimmed().isEmpty())
        m_fuente.setFamily(nombre.trimmed());
}

void SuperficieImpresion::SetFontSize(double puntos)
{
    // A size of 0 keeps the current one.
    if (puntos > 0)
        m_fuente.setPointSizeF(puntos);
}

int SuperficieImpresion::Orientation() const
{
    return m_orientacion;
}

void SuperficieImpresion::SetOrientation(int orientacion)
{
    if (orientacion != 1 && orientacion != 2)
        throw ErrorImpresion(380, QStringLiteral("Valor de propiedad no válido"));
    m_orientacion = orientacion;
    if (m_dispositivo)
        m_dispositivo->setPageLayout(Diseno());
}

void SuperficieImpresion::SetPaperSize(int codigo)
{
    if (!SuperficieImpresionInterno::TamanoDe(codigo))
        throw ErrorImpresion(380, QStringLiteral("Valor de propiedad no válido"));
    m_papel = codigo;
    if (m_dispositivo)
        m_dispositivo->setPageLayout(Diseno());
}

double SuperficieImpresion::TextWidth(const QString& texto) const
{
    const QFontMetricsF fm(m_fuente, m_dispositivo.get());
    return fm.horizontalAdvance(texto) / PixelesPorUnidadX();
}

double SuperficieImpresion::TextHeight(const QString&) const
{
    const QFontMetricsF fm(m_fuente, m_dispositivo.get());
    return fm.height() / PixelesPorUnidadY();
}

QPainter& SuperficieImpresion::Pintor()
{
    if (m_pintor)
        return *m_pintor;
    if (!m_dispositivo)
        throw ErrorImpresion(482, QStringLiteral("No hay ninguna impresora instalada"));
    auto pintor = std::make_unique<QPainter>();
    if (!pintor->begin(m_dispositivo.get()))
        throw ErrorImpresion(482, QStringLiteral("No se pudo imprimir en %1").arg(m_nombre));
    m_pintor = std::move(pintor);
    m_pagina = 1;
    return *m_pintor;
}

void SuperficieImpresion::Registrar(TrazoImpresion t)
{
    t.pagina = m_pagina;
    t.documento = m_documento;
    m_trazos << t;
}

void SuperficieImpresion::Print(const QString& texto, bool terminarLinea)
{
    QPainter& p = Pintor();
    p.setFont(m_fuente);
    p.setPen(Qt::black);
    const QFontMetricsF fm(m_fuente, m_dispositivo.get());
    const QPointF origen(CurrentX * PixelesPorUnidadX(), CurrentY * PixelesPorUnidadY());
    p.drawText(origen + QPointF(0, fm.ascent()), texto);
    TrazoImpresion t;
    t.x = AMilimetrosX(CurrentX);
    t.y = AMilimetrosY(CurrentY);
    t.texto = texto;
    t.fuente = m_fuente.family();
    t.tamano = m_fuente.pointSizeF();
    t.negrita = m_fuente.bold();
    Registrar(t);
    if (terminarLinea) {
        CurrentX = ScaleLeft();
        CurrentY += TextHeight(texto);
    } else {
        CurrentX += TextWidth(texto);
    }
}

void SuperficieImpresion::Line(double x1, double y1, double x2, double y2)
{
    QPainter& p = Pintor();
    p.setPen(QPen(Qt::black, std::max(1, DrawWidth)));
    p.drawLine(QPointF(x1 * PixelesPorUnidadX(), y1 * PixelesPorUnidadY()),
               QPointF(x2 * PixelesPorUnidadX(), y2 * PixelesPorUnidadY()));
    TrazoImpresion t;
    t.tipo = TrazoImpresion::Tipo::Linea;
    t.x = AMilimetrosX(x1);
    t.y = AMilimetrosY(y1);
    t.x2 = AMilimetrosX(x2);
    t.y2 = AMilimetrosY(y2);
    Registrar(t);
    CurrentX = x2;
    CurrentY = y2;
}

void SuperficieImpresion::PaintPicture(const QImage& imagen, double x, double y, double ancho, double alto)
{
    QPainter& p = Pintor();
    p.drawImage(QRectF(x * PixelesPorUnidadX(), y * PixelesPorUnidadY(), ancho * PixelesPorUnidadX(),
                       alto * PixelesPorUnidadY()),
                imagen);
    TrazoImpresion t;
    t.tipo = TrazoImpresion::Tipo::Imagen;
    t.x = AMilimetrosX(x);
    t.y = AMilimetrosY(y);
    t.x2 = AMilimetrosX(x + ancho);
    t.y2 = AMilimetrosY(y + alto);
    Registrar(t);
}

void SuperficieImpresion::TextoGirado(const QString& texto, int x, int y, int altoPixeles, const QString& fuente,
                                      int angulo)
{
    QPainter& p = Pintor();
    QFont f(fuente.left(31));
    f.setPixelSize(std::max(1, std::abs(altoPixeles)));
    f.setWeight(QFont::DemiBold);
    p.save();
    p.setFont(f);
    p.setPen(Qt::black);
    p.translate(x, y);
    p.rotate(-angulo);
    p.drawText(QPointF(0, QFontMetricsF(f, m_dispositivo.get()).ascent()), texto);
    p.restore();
    TrazoImpresion t;
    t.tipo = TrazoImpresion::Tipo::TextoGirado;
    const double dpiX = m_dispositivo->logicalDpiX(), dpiY = m_dispositivo->logicalDpiY();
    t.x = x * 25.4 / dpiX;
    t.y = y * 25.4 / dpiY;
    t.texto = texto;
    t.fuente = f.family();
    t.tamano = std::abs(altoPixeles) * 72.0 / dpiY;
    t.negrita = true;
    t.angulo = angulo;
    Registrar(t);
}

void SuperficieImpresion::NewPage()
{
    Pintor();
    m_dispositivo->newPage();
    ++m_pagina;
    CurrentX = 0;
    CurrentY = 0;
}

void SuperficieImpresion::EndDoc()
{
    if (!m_pintor)
        return;
    m_pintor->end();
    m_pintor.reset();
    if (!m_archivoActual.isEmpty())
        m_archivos << m_archivoActual;
    ++m_documento;
    m_pagina = 0;
    CurrentX = 0;
    CurrentY = 0;
    NuevoDispositivo();
}

void SuperficieImpresion::KillDoc()
{
    if (!m_pintor)
        return;
    if (auto* impresora = dynamic_cast<QPrinter*>(m_dispositivo.get()))
        impresora->abort();
    m_pintor->end();
    m_pintor.reset();
    if (!m_archivoActual.isEmpty())
        QFile::remove(m_archivoActual);
    const int documento = m_documento;
    m_trazos.removeIf([documento](const TrazoImpresion& t) { return t.documento == documento; });
    m_pagina = 0;
    CurrentX = 0;
    CurrentY = 0;
    NuevoDispositivo();
}

void SuperficieImpresion::LimpiarTrazos()
{
    m_trazos.clear();
    m_archivos.clear();
}

SuperficieImpresion& Printer()
{
    // Released with the application object, while fonts and devices still may be.
    static SuperficieImpresion* impresora = [] {
        auto* nueva = new SuperficieImpresion;
        qAddPostRoutine([] { delete impresora; impresora = nullptr; });
        return nueva;
    }();
    return *impresora;
}
