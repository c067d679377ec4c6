#include "acpPrinter.h"

#include <QDate>
#include <cmath>

#include "SuperficieImpresion.h"
#include "platform/Mensajes.h"

// ---- acpCols

void acpCols::Add(const QVariant& text, int ubi, long align, bool bold, float size, const QString& font)
{
    acpCol c;
    c.Text = text;
    c.Ubi = ubi;
    c.Align = short(align);
    c.Bold = bold;
    c.Size = size;
    c.Font = font.trimmed().isEmpty() ? QStringLiteral("Arial") : font;
    m_cols << c;
}

void acpCols::Clear()
{
    while (!m_cols.isEmpty())
        m_cols.removeLast();
}

void acpCols::ClearText()
{
    for (acpCol& c : m_cols)
        c.Text = QString();
}

acpCol& acpCols::Item(int posicion)
{
    if (posicion < 1 || posicion > m_cols.size())
        throw ErrorImpresion(5, QStringLiteral("Llamada a procedimiento o argumento no válido"));
    return m_cols[posicion - 1];
}

void acpCols::Remove(int posicion)
{
    Item(posicion);
    m_cols.removeAt(posicion - 1);
}

// ---- acpBorde

acpBorde::acpBorde(SuperficieImpresion& impresora) : m_impresora(impresora)
{
    SetModo(6);
    Enabled = true;
}

void acpBorde::SetModo(long modo)
{
    m_impresora.SetScaleMode(int(short(modo)));
    Superior = float(m_impresora.ScaleTop() + 10);
    Inferior = float(m_impresora.ScaleHeight() - 15);
    Izquierdo = float(m_impresora.ScaleLeft() + 15);
    Derecho = float(m_impresora.ScaleWidth() - 10);
    m_modo = modo;
}

// ---- acpPrinter

acpPrinter::acpPrinter(QObject* padre) : acpPrinter(Printer(), padre) {}

acpPrinter::acpPrinter(SuperficieImpresion& impresora, QObject* padre) : QObject(padre), m_impresora(impresora)
{
    Setear();
}

acpPrinter::~acpPrinter() = default;

acpCols& acpPrinter::Cols()
{
    if (!m_cols)
        m_cols = std::make_unique<acpCols>();
    return *m_cols;
}

acpBorde& acpPrinter::Borde()
{
    if (!m_borde)
        m_borde = std::make_unique<acpBorde>(m_impresora);
    return *m_borde;
}

void acpPrinter::Setear()
{
    if (SuperficieImpresion::Instaladas().isEmpty())
        return;
    // A value the printer does not take, or a printer that cannot tell, is passed over step by step.
    const auto paso = [](auto&& accion) {
        try {
            accion();
            return true;
        } catch (const ErrorImpresion& e) {
            if (e.Numero == 484 || e.Numero == 380)
                return true;
            Plataforma::MostrarMensaje(QStringLiteral("Ha ocurrido el siguiente error: %1 - %2").arg(e.Numero).arg(e.Descripcion));
            return false;
        }
    };
    if (!paso([&] {
            m_impresora.DrawMode = 1;
            m_impresora.FontTransparent = true;
            m_impresora.FillStyle = 1;
        }))
        return;
    if (!paso([&] { Borde().Activar(); }))
        return;
    if (!paso([&] { m_impresora.CurrentY = Borde().Superior; }))
        return;
    InterLinea = 1;
    if (!paso([&] { SetOrientation(1); }))
        return;
    paso([&] {
        const int papel = m_impresora.PaperSize();
        if (papel != 1 && papel != 11 && papel != 258)
            SetTipoHoja(9);
    });
    // Mend: the margins were measured before portrait and A4 were set; they are measured again
    // on the page that will be printed, so the page end falls on this paper.
    paso([&] {
        Borde().SetModo(m_impresora.ScaleMode());
        m_impresora.CurrentY = Borde().Superior;
    });
}

void acpPrinter::VerificarFinDeHoja()
{
    const double fondo = Borde().Enabled ? Borde().Inferior : m_impresora.ScaleHeight();
    if (m_impresora.CurrentY >= fondo)
        emit SaltoHoja();
}

int acpPrinter::Grosor() const
{
    return m_impresora.DrawWidth;
}

void acpPrinter::SetGrosor(int grosor)
{
    m_impresora.DrawWidth = grosor;
}

void acpPrinter::xPrint(const QVariant& texto)
{
    m_impresora.Print(texto.toString(), true);
    VerificarFinDeHoja();
}

void acpPrinter::AddLineas(int cantidad)
{
    for (int i = 0; i < cantidad; ++i) {
        const double h = m_impresora.TextHeight(QStringLiteral("AJjgAAAÁ"));
        m_impresora.CurrentY += (h + 0.5) * double(InterLinea);
    }
    VerificarFinDeHoja();
}

void acpPrinter::AddY(float distancia)
{
    m_impresora.CurrentY += distancia;
    VerificarFinDeHoja();
}

void acpPrinter::Centrar(const QString& texto, std::optional<float> tamano)
{
    if (tamano)
        m_impresora.SetFontSize(*tamano);
    m_impresora.CurrentX = (Borde().Derecho - m_impresora.TextWidth(texto)) / 2;
    xPrint(texto);
    VerificarFinDeHoja();
}

void acpPrinter::ImpImagen(const QImage& imagen, int x, int y)
{
    // At its natural size: its pixels as the printer's.
    m_impresora.PaintPicture(imagen, x, y, imagen.width() / m_impresora.PixelesPorUnidadX(),
                             imagen.height() / m_impresora.PixelesPorUnidadY());
}

double acpPrinter::APixeles(long milimetros, bool horizontal)
{
    const int modo = m_impresora.ScaleMode();
    m_impresora.SetScaleMode(3);
    const double p = std::nearbyint(horizontal ? m_impresora.ScaleWidth() : m_impresora.ScaleHeight());
    m_impresora.SetScaleMode(6);
    const double q = std::nearbyint(horizontal ? m_impresora.ScaleWidth() : m_impresora.ScaleHeight());
    m_impresora.SetScaleMode(modo);
    return double(milimetros) * (p / q);
}

double acpPrinter::Millimiters2PixelsH(long milimetros)
{
    return APixeles(milimetros, true);
}

double acpPrinter::Millimiters2PixelsV(long milimetros)
{
    return APixeles(milimetros, false);
}

void acpPrinter::ImpLineaVertical(const QString& texto, long x, long y, float tamano, const QString& fuente, int angulo)
{
    const int alto = int(std::lround(tamano * 20 / m_impresora.TwipsPerPixelY()));
    m_impresora.TextoGirado(texto, int(x), int(y), alto, fuente, angulo);
}

void acpPrinter::ImpCols(float tamano, std::optional<int> primera, std::optional<int> ultima)
{
    const int f = primera.value_or(1);
    const int l = ultima.value_or(Cols().Count());
    float mayor = 0;
    for (int i = f; i <= l; ++i) {
        acpCol& c = Cols().Item(i);
        if (c.Size != 0) {
            m_impresora.SetFontSize(c.Size);
            if (m_impresora.FontSize() > mayor)
                mayor = float(m_impresora.FontSize());
        }
        if (tamano != 0) {
            m_impresora.SetFontSize(tamano);
            mayor = tamano;
        }
        if (!c.Font.isEmpty())
            m_impresora.SetFontName(c.Font);
        const QString texto = c.Text.toString();
        const double ancho = m_impresora.TextWidth(texto);
        switch (c.Align) {
        case 2: m_impresora.CurrentX = c.Ubi - ancho / 2; break;
        case 0: m_impresora.CurrentX = c.Ubi; break;
        case 1: m_impresora.CurrentX = c.Ubi - ancho; break;
        default: break;
        }
        m_impresora.SetFontBold(ColsBold ? true : c.Bold);
        m_impresora.Print(texto, false);
    }
    m_impresora.SetFontSize(mayor);
    AddLineas();
}

void acpPrinter::linea(std::optional<double> x1, std::optional<double> y1, std::optional<double> x2,
                       std::optional<double> y2)
{
    const bool con = Borde().Enabled;
    const double a = x1.value_or(con ? Borde().Izquierdo : 0);
    const double c = x2.value_or(con ? Borde().Derecho : 0);
    const double b = y1.value_or(m_impresora.CurrentY);
    const double d = y2.value_or(m_impresora.CurrentY);
    m_impresora.Line(a, b, c, d);
    VerificarFinDeHoja();
}

void acpPrinter::Box(std::optional<double> x1, std::optional<double> y1, std::optional<double> x2,
                     std::optional<double> y2)
{
    const bool con = Borde().Enabled;
    const double a = x1.value_or(con ? Borde().Izquierdo : 0);
    const double b = y1.value_or(con ? Borde().Superior : 0);
    const double c = x2.value_or(con ? Borde().Derecho : 0);
    const double d = y2.value_or(con ? Borde().Inferior : 0);
    m_impresora.Line(a, b, c, b);
    m_impresora.Line(a, b, a, d);
    m_impresora.Line(c, b, c, d);
    m_impresora.Line(a, d, c, d);
    VerificarFinDeHoja();
}

void acpPrinter::NewPage()
{
    m_impresora.NewPage();
}

void acpPrinter::EndDoc()
{
    m_impresora.EndDoc();
}

void acpPrinter::KillDoc()
{
    m_impresora.KillDoc();
}

long acpPrinter::Orientation()
{
    const long o = m_impresora.Orientation();
    Borde().SetModo(Borde().Modo());
    return o;
}

void acpPrinter::RecalcularMargenes()
{
    acpBorde& b = Borde();
    b.Inferior = float(m_impresora.ScaleHeight() - 15);
    b.Izquierdo = float(m_impresora.ScaleLeft() + 15);
    b.Superior = float(m_impresora.ScaleTop() + 10);
    b.Derecho = float(m_impresora.ScaleWidth() - 10);
}

void acpPrinter::SetOrientation(long orientacion)
{
    try {
        m_impresora.SetOrientation(int(short(orientacion)));
    } catch (const ErrorImpresion& e) {
        if (e.Numero != 380)
            throw;
    }
    RecalcularMargenes();
}

int acpPrinter::Pagina() const
{
    return m_impresora.Page();
}

void acpPrinter::Pie()
{
    const bool con = Borde().Enabled;
    const double b = con ? Borde().Inferior : m_impresora.ScaleHeight();
    const double r = con ? Borde().Derecho : m_impresora.ScaleWidth();
    m_impresora.SetFontSize(8);
    m_impresora.SetFontBold(true);
    m_impresora.SetFontName(QStringLiteral("Arial"));
    m_impresora.DrawWidth = 1;
    m_impresora.Line(7, b - 10, r - 7, b - 10);
    m_impresora.SetFontBold(false);
    m_impresora.CurrentY = b - 8;
    Centrar(Plataforma::TituloAplicacion(), 8);
    const QString pagina = QStringLiteral("Página %1").arg(m_impresora.Page());
    m_impresora.CurrentX = r - 10 - m_impresora.TextWidth(pagina);
    m_impresora.CurrentY = b - 8;
    m_impresora.Print(pagina, true);
    m_impresora.CurrentX = 10;
    m_impresora.CurrentY = b - 8;
    m_impresora.Print(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), true);
}

long acpPrinter::TipoHoja() const
{
    return m_impresora.PaperSize();
}

void acpPrinter::SetTipoHoja(long tipo)
{
    m_impresora.SetPaperSize(int(tipo));
}

long acpPrinter::Calidad() const
{
    return m_impresora.PrintQuality;
}

void acpPrinter::SetCalidad(long calidad)
{
    m_impresora.PrintQuality = int(calidad);
}

float acpPrinter::x() const
{
    return float(m_impresora.CurrentX);
}

float acpPrinter::y() const
{
    return float(m_impresora.CurrentY);
}

void acpPrinter::SetX(float valor)
{
    m_impresora.CurrentX = valor;
    VerificarFinDeHoja();
}

void acpPrinter::SetY(float valor)
{
    m_impresora.CurrentY = valor;
}

QString acpPrinter::FontName() const { return m_impresora.FontName(); }
bool acpPrinter::FontBold() const { return m_impresora.FontBold(); }
bool acpPrinter::FontUnderline() const { return m_impresora.FontUnderline(); }
bool acpPrinter::FontItalic() const { return m_impresora.FontItalic(); }
float acpPrinter::FontSize() const { return float(m_impresora.FontSize()); }
void acpPrinter::SetFontName(const QString& nombre) { m_impresora.SetFontName(nombre); }
void acpPrinter::SetFontBold(bool b) { m_impresora.SetFontBold(b); }
void acpPrinter::SetFontUnderline(bool b) { m_impresora.SetFontUnderline(b); }
void acpPrinter::SetFontItalic(bool b) { m_impresora.SetFontItalic(b); }
void acpPrinter::SetFontSize(float puntos) { m_impresora.SetFontSize(puntos); }

#include "moc_acpPrinter.cpp"
