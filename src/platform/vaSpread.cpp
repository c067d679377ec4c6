#include "vaSpread.h"

#include <QAbstractButton>
#include <QCollator>
#include <QDate>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHash>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "Arrastre.h"
#include "TeclasVb.h"
#include "vaSpreadInterno.h"

using Spread::Campo;

namespace {

constexpr int kMargenCeldaSpread = 4;   // pixels of padding inside a column

double RealDeBitsSpread(std::uint64_t bits)
{
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Column header letters: A..Z, AA..AZ, ...
QString LetrasColumnaSpread(int col)
{
    QString letras;
    for (; col > 0; col = (col - 1) / 26)
        letras.prepend(QChar(u'A' + (col - 1) % 26));
    return letras;
}

// Width in pixels of texts in one font, from a table of character advances.
class MedidorSpread {
public:
    explicit MedidorSpread(const QFont& fuente) : m_metricas(fuente)
    {
        for (int c = 0; c < 256; ++c)
            m_avance[c] = m_metricas.horizontalAdvance(QChar(c));
    }
    double Ancho(const char* utf8, int largo)
    {
        double ancho = 0;
        for (int i = 0; i < largo;) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            if (b < 0x80) {
                ancho += m_avance[b];
                ++i;
                continue;
            }
            const int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            const QString c = QString::fromUtf8(utf8 + i, std::min(n, largo - i));
            const char16_t u = c.isEmpty() ? 0 : c[0].unicode();
            ancho += u < 256 && c.size() == 1 ? m_avance[u] : m_metricas.horizontalAdvance(c);
            i += n;
        }
        return ancho;
    }

private:
    QFontMetricsF m_metricas;
    double m_avance[256];
};

// Headers repaint and recount positions on every section change unless they
// are told nothing until a bulk change ends.
class SilencioCabecerasSpread {
public:
    explicit SilencioCabecerasSpread(QTableView* vista) : m_vista(vista)
    {
        for (QHeaderView* h : {vista->horizontalHeader(), vista->verticalHeader()}) {
            h->setUpdatesEnabled(false);
            h->blockSignals(true);
        }
    }
    ~SilencioCabecerasSpread()
    {
        for (QHeaderView* h : {m_vista->horizontalHeader(), m_vista->verticalHeader()}) {
            h->blockSignals(false);
            h->setUpdatesEnabled(true);
            h->viewport()->update();
        }
        m_vista->viewport()->update();
    }

private:
    QTableView* m_vista;
};

} // namespace

// ---------------------------------------------------------------- RangoSpread

RangoSpread::RangoSpread(vaSpread* grilla, int col, int fila, int col2, int fila2)
    : m_grilla(grilla), m_col(col), m_fila(fila), m_col2(col2), m_fila2(fila2)
{
}

RangoSpread& RangoSpread::AplicarCampo(Campo c, std::uint64_t v)
{
    m_grilla->AplicarEnRango(m_col, m_fila, m_col2, m_fila2, c, v);
    return *this;
}

RangoSpread& RangoSpread::AplicarTexto(Campo c, const QString& t)
{
    return AplicarCampo(c, m_grilla->m_datos.IndiceTexto(t));
}

RangoSpread& RangoSpread::AplicarImagen(const QPixmap& p)
{
    return AplicarCampo(Campo::Imagen, m_grilla->m_datos.IndiceImagen(p));
}

RangoSpread& RangoSpread::AplicarBorde(int lados, const QColor& color, EstiloBorde estilo)
{
    const std::uint64_t v = (std::uint64_t(estilo) << 32) | color.rgba();
    int c1 = m_col, f1 = m_fila, c2 = m_col2, f2 = m_fila2;
    m_grilla->Normalizar(c1, f1, c2, f2);
    const Campo campos[4] = {Campo::BordeIzquierdo, Campo::BordeDerecho, Campo::BordeSuperior,
                             Campo::BordeInferior};
    for (int i = 0; i < 4; ++i)
        if (lados & (1 << i))
            AplicarCampo(campos[i], v);
    if (lados & LadoBorde::Contorno) {
        m_grilla->AplicarEnRango(c1, f1, c1, f2, Campo::BordeIzquierdo, v);
        m_grilla->AplicarEnRango(c2, f1, c2, f2, Campo::BordeDerecho, v);
        m_grilla->AplicarEnRango(c1, f1, c2, f1, Campo::BordeSuperior, v);
        m_grilla->AplicarEnRango(c1, f2, c2, f2, Campo::BordeInferior, v);
    }
    return *this;
}

RangoSpread& RangoSpread::SetText(const QString& texto)
{
    int c1 = m_col, f1 = m_fila, c2 = m_col2, f2 = m_fila2;
    m_grilla->Normalizar(c1, f1, c2, f2);
    for (int c = c1; c <= c2; ++c)
        for (int f = f1; f <= f2; ++f)
            m_grilla->m_datos.SetTexto(c, f, texto);
    m_grilla->CambioDatos();
    return *this;
}

RangoSpread& RangoSpread::Clear() { return SetText(QString()); }

// ---------------------------------------------------------------- vaSpread

vaSpread::vaSpread(QWidget* padre) : QTableView(padre)
{
    m_modelo = new ModeloSpread(this);
    m_delegado = new DelegadoSpread(this);
    setModel(m_modelo);
    setItemDelegate(m_delegado);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setMinimumSectionSize(1);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->viewport()->installEventFilter(this);
    }
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    viewport()->installEventFilter(this);
    if (auto* esquina = findChild<QAbstractButton*>())
        esquina->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int seccion, int, int nuevo) {
        if (m_aplicando)
            return;
        auto& col = m_datos.Col(seccion + 1);   // resized by the user
        col.ancho = AnchoDePixeles(nuevo);
        UbicarCongelado();
    });
    new Plataforma::ReceptorArrastre(this);
    auto* receptor = Plataforma::ReceptorArrastre::De(this);
    connect(receptor, &Plataforma::ReceptorArrastre::DragDrop, this, &vaSpread::DragDrop);
    connect(receptor, &Plataforma::ReceptorArrastre::DragOver, this, &vaSpread::DragOver);
    SetMaxCols(500);
    SetMaxRows(500);
    AplicarModo();
    AplicarGeometria();
}

vaSpread::~vaSpread() = default;

// ---- publishing changes to the views

void vaSpread::CambioDatos()
{
    if (m_redibujar) {
        viewport()->update();
        horizontalHeader()->viewport()->update();
        verticalHeader()->viewport()->update();
        for (auto* v : m_vistasCongeladas)
            v->viewport()->update();
        return;
    }
    m_pendienteDatos = true;
    if (!m_publicacionProgramada) {
        m_publicacionProgramada = true;
        QTimer::singleShot(0, this, [this] { Publicar(); });
    }
}

void vaSpread::CambioGeometria(int col, int fila)
{
    if (m_redibujar && !m_pendienteEstructura && !m_pendienteGeometria) {
        // One column or row: applied at once.
        m_aplicando = true;
        if (col >= 0)
            AplicarAnchoColumna(col);
        if (fila >= 0)
            AplicarFila(fila);
        m_aplicando = false;
        if (col >= 0 || fila >= 0)
            return AplicarCongelado();
    }
    m_pendienteGeometria = true;
    CambioDatos();
    if (m_redibujar)
        Publicar();
}

void vaSpread::CambioEstructura()
{
    m_pendienteEstructura = true;
    CambioDatos();
}

void vaSpread::Publicar()
{
    m_publicacionProgramada = false;
    if (m_pendienteEstructura) {
        m_datos.Ajustar();   // after a bulk load
        m_modelo->Reiniciar(MaxRows(), MaxCols());
        clearSpans();
        for (const auto& e : m_extensiones)
            setSpan(e.fila - 1, e.col - 1, e.filas, e.columnas);
        m_pendienteGeometria = true;
    }
    if (m_pendienteGeometria)
        AplicarGeometria();
    if (m_pendienteDatos) {
        m_modelo->TodoCambio();
        viewport()->update();
    }
    m_pendienteEstructura = m_pendienteGeometria = m_pendienteDatos = false;
    NotificarTopLeft();
}

void vaSpread::SetReDraw(bool redibujar)
{
    m_redibujar = redibujar;
    if (redibujar)
        Publicar();
}

void vaSpread::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        ++m_generacionEstilos;
    QTableView::changeEvent(e);
}

void vaSpread::showEvent(QShowEvent* e)
{
    Publicar();
    QTableView::showEvent(e);
}

// ---- size

int vaSpread::MaxRows() const { return m_datos.Filas(); }
int vaSpread::MaxCols() const { return m_datos.Columnas(); }

void vaSpread::SetMaxRows(int filas)
{
    filas = std::max(filas, 0);
    const int antes = MaxRows();
    m_datos.SetFilas(filas);
    m_extensiones.removeIf([filas](const Extension& e) { return e.fila > filas; });
    if (!m_redibujar || m_pendienteEstructura)
        return CambioEstructura();
    m_modelo->CambiarFilas(filas);
    for (int f = antes + 1; f <= filas; ++f)
        AplicarFila(f);
}

void vaSpread::SetMaxCols(int columnas)
{
    columnas = std::max(columnas, 0);
    const int antes = MaxCols();
    m_datos.SetColumnas(columnas);
    ++m_generacionEstilos;
    m_extensiones.removeIf([columnas](const Extension& e) { return e.col > columnas; });
    if (!m_redibujar || m_pendienteEstructura)
        return CambioEstructura();
    m_modelo->CambiarColumnas(columnas);
    for (int c = antes + 1; c <= columnas; ++c)
        AplicarAnchoColumna(c);
    UbicarCongelado();
}

void vaSpread::InsertRows(int fila, int cantidad)
{
    if (fila < 1 || fila > MaxRows() + 1 || cantidad <= 0)
        return;
    m_datos.InsertarFilas(fila, cantidad);
    for (auto& e : m_extensiones)
        if (e.fila >= fila)
            e.fila += cantidad;
    if (!m_redibujar || m_pendienteEstructura)
        return CambioEstructura();
    m_modelo->InsertarFilas(fila, cantidad);
}

void vaSpread::DeleteRows(int fila, int cantidad)
{
    cantidad = std::min(cantidad, MaxRows() - fila + 1);
    if (fila < 1 || cantidad <= 0)
        return;
    m_datos.BorrarFilas(fila, cantidad);
    m_extensiones.removeIf([&](const Extension& e) { return e.fila >= fila && e.fila < fila + cantidad; });
    for (auto& e : m_extensiones)
        if (e.fila >= fila + cantidad)
            e.fila -= cantidad;
    if (!m_redibujar || m_pendienteEstructura)
        return CambioEstructura();
    m_modelo->BorrarFilas(fila, cantidad);
}

void vaSpread::InsertCols(int col, int cantidad)
{
    if (col < 1 || col > MaxCols() + 1 || cantidad <= 0)
        return;
    m_datos.InsertarColumnas(col, cantidad);
    ++m_generacionEstilos;
    for (auto& e : m_extensiones)
        if (e.col >= col)
            e.col += cantidad;
    if (!m_redibujar || m_pendienteEstructura)
        return CambioEstructura();
    m_modelo->InsertarColumnas(col, cantidad);
    for (int c = col; c < col + cantidad; ++c)
        AplicarAnchoColumna(c);
}

void vaSpread::DeleteCols(int col, int cantidad)
{
    cantidad = std::min(cantidad, MaxCols() - col + 1);
    if (col < 1 || cantidad <= 0)
        return;
    m_datos.BorrarColumnas(col, cantidad);
    ++m_generacionEstilos;
    m_extensiones.removeIf([&](const Extension& e) { return e.col >= col && e.col < col + cantidad; });
    for (auto& e : m_extensiones)
        if (e.col >= col + cantidad)
            e.col -= cantidad;
    if (!m_redibujar || m_pendienteEstructura)
        return CambioEstructura();
    m_modelo->BorrarColumnas(col, cantidad);
}

// ---- texts and properties

RangoSpread vaSpread::Actual()
{
    return m_modoBloque ? RangoSpread(this, m_col, m_fila, m_col2, m_fila2)
                        : RangoSpread(this, m_col, m_fila, m_col, m_fila);
}

void vaSpread::Normalizar(int& col, int& fila, int& col2, int& fila2) const
{
    if (col == -1) {
        col = 1;
        col2 = MaxCols();
    }
    if (fila == -1) {
        fila = 1;
        fila2 = MaxRows();
    }
    if (col2 < col)
        std::swap(col, col2);
    if (fila2 < fila)
        std::swap(fila, fila2);
    col = std::max(col, 0);
    fila = std::max(fila, 0);
    col2 = std::min(col2, MaxCols());
    fila2 = std::min(fila2, MaxRows());
}

void vaSpread::AplicarEnRango(int col, int fila, int col2, int fila2, Campo c, std::uint64_t v)
{
    if (col == -1 || fila == -1) {
        // Whole columns, rows or sheet: a level setting that also covers what comes later.
        int c1 = col, f1 = fila, c2 = col2, f2 = fila2;
        if (col != -1) {
            c2 = std::min(std::max(col, col2), MaxCols());
            c1 = std::max(std::min(col, col2), 0);
        }
        if (fila != -1) {
            f2 = std::min(std::max(fila, fila2), MaxRows());
            f1 = std::max(std::min(fila, fila2), 0);
        }
        m_datos.Aplicar(c1, f1, c2, f2, c, v);
    } else {
        Normalizar(col, fila, col2, fila2);
        if (col2 < col || fila2 < fila)
            return;
        m_datos.Aplicar(col, fila, col2, fila2, c, v);
    }
    ++m_generacionEstilos;
    CambioDatos();
}

vaSpread& vaSpread::AplicarCampo(Campo c, std::uint64_t v)
{
    Actual().AplicarCampo(c, v);
    return *this;
}

vaSpread& vaSpread::AplicarTexto(Campo c, const QString& t)
{
    Actual().AplicarTexto(c, t);
    return *this;
}

vaSpread& vaSpread::AplicarImagen(const QPixmap& p)
{
    Actual().AplicarImagen(p);
    return *this;
}

vaSpread& vaSpread::AplicarBorde(int lados, const QColor& color, EstiloBorde estilo)
{
    Actual().AplicarBorde(lados, color, estilo);
    return *this;
}

QString vaSpread::Text() const { return GetText(m_col, m_fila); }
void vaSpread::SetText(const QString& texto) { Actual().SetText(texto); }

QString vaSpread::GetText(int col, int fila) const
{
    if (col < 0 || fila < 0 || col > MaxCols() || fila > MaxRows())
        return QString();
    return m_datos.Texto(col, fila);
}

void vaSpread::SetText(int col, int fila, const QString& texto)
{
    if (col < 0 || fila < 0 || col > MaxCols() || fila > MaxRows())
        return;
    m_datos.SetTexto(col, fila, texto);
    CambioDatos();
}

void vaSpread::ClearRange(int col, int fila, int col2, int fila2) { Celdas(col, fila, col2, fila2).Clear(); }

EstiloCelda vaSpread::Efectivo(int col, int fila) const
{
    if (col < 0 || fila < 0 || col > MaxCols() || fila > MaxRows()) {
        EstiloCelda e;
        e.fuente = font();
        return e;
    }
    // Rows without settings of their own show what their column gives.
    if (fila > 0 && col > 0 && !m_datos.FilaEn(fila).meta) {
        if (m_generacionCache != m_generacionEstilos || m_cacheColumnas.size() != std::size_t(MaxCols()) + 1) {
            m_cacheColumnas.assign(std::size_t(MaxCols()) + 1, std::nullopt);
            m_generacionCache = m_generacionEstilos;
        }
        auto& guardado = m_cacheColumnas[std::size_t(col)];
        if (!guardado)
            guardado = Resolver(col, fila);
        return *guardado;
    }
    return Resolver(col, fila);
}

EstiloCelda vaSpread::Resolver(int col, int fila) const
{
    EstiloCelda e;
    e.fuente = font();
    std::uint64_t v = 0;
    const Spread::Almacen::Capas capas = m_datos.CapasDe(col, fila);
    auto hay = [&](Campo c) { return capas.Tomar(c, &v); };
    const bool cabecera = col == 0 || fila == 0;
    if (!cabecera && hay(Campo::Tipo))
        e.tipo = TipoCelda(int(v));
    if (hay(Campo::Bloqueo))
        e.bloqueada = v != 0;
    if (hay(Campo::Fondo))
        e.fondo = QColor::fromRgba(QRgb(v));
    if (hay(Campo::Tinta))
        e.tinta = QColor::fromRgba(QRgb(v));
    if (hay(Campo::FuenteNombre))
        e.fuente.setFamily(m_datos.TextoDe(v));
    if (hay(Campo::FuenteTamano) && RealDeBitsSpread(v) > 0)
        e.fuente.setPointSizeF(RealDeBitsSpread(v));
    if (hay(Campo::Negrita))
        e.fuente.setBold(v != 0);
    if (hay(Campo::Cursiva))
        e.fuente.setItalic(v != 0);
    if (hay(Campo::Subrayado))
        e.fuente.setUnderline(v != 0);
    switch (e.tipo) {
    case TipoCelda::Decimal: case TipoCelda::Entero: case TipoCelda::Moneda:
        e.alineacionH = AlineacionH::Derecha;
        break;
    case TipoCelda::Boton: case TipoCelda::Imagen:
        e.alineacionH = AlineacionH::Centro;
        break;
    default:
        e.alineacionH = cabecera ? AlineacionH::Centro : AlineacionH::Izquierda;
    }
    if (hay(Campo::AlineacionH))
        e.alineacionH = AlineacionH(int(v));
    if (hay(Campo::AlineacionV))
        e.alineacionV = AlineacionV(int(v));
    if (hay(Campo::Decimales))
        e.decimales = int(v);
    if (hay(Campo::Minimo))
        e.minimo = RealDeBitsSpread(v);
    if (hay(Campo::Maximo))
        e.maximo = RealDeBitsSpread(v);
    if (hay(Campo::TextoBoton))
        e.textoBoton = m_datos.TextoDe(v);
    if (hay(Campo::CasillaCentrada))
        e.casillaCentrada = v != 0;
    if (hay(Campo::TextoCasilla))
        e.textoCasilla = m_datos.TextoDe(v);
    if (hay(Campo::LargoMaximo))
        e.largoMaximo = int(v);
    if (hay(Campo::MultiLinea))
        e.multiLinea = v != 0;
    if (hay(Campo::Imagen))
        e.imagen = m_datos.ImagenDe(v);
    if (hay(Campo::ImagenCentrada))
        e.imagenCentrada = v != 0;
    if (hay(Campo::ImagenEstirada))
        e.imagenEstirada = v != 0;
    if (hay(Campo::ImagenProporcion))
        e.imagenProporcion = v != 0;
    if (hay(Campo::ListaCombo))
        e.listaCombo = m_datos.TextoDe(v);
    const Campo bordes[4] = {Campo::BordeIzquierdo, Campo::BordeSuperior, Campo::BordeDerecho,
                             Campo::BordeInferior};
    for (int i = 0; i < 4; ++i)
        if (hay(bordes[i]))
            e.bordes[i] = {QColor::fromRgba(QRgb(v & 0xFFFFFFFFu)), EstiloBorde(int(v >> 32))};
    return e;
}

TipoCelda vaSpread::TipoDeColumna(int col) const
{
    if (col < 1 || col > MaxCols())
        return TipoCelda::Edicion;
    std::uint64_t v = 0;
    return m_datos.ResolverColumna(col, Campo::Tipo, &v) ? TipoCelda(int(v)) : TipoCelda::Edicion;
}

QColor vaSpread::BackColor() const
{
    const QColor c = Efectivo(m_col, m_fila).fondo;
    return c.isValid() ? c : palette().color(QPalette::Base);
}

QColor vaSpread::ForeColor() const
{
    const QColor c = Efectivo(m_col, m_fila).tinta;
    return c.isValid() ? c : palette().color(QPalette::Text);
}

QString vaSpread::TextoMostrado(int col, int fila, const EstiloCelda& estilo) const
{
    const QString texto = GetText(col, fila);
    if (fila == 0)
        return texto.isEmpty() && col > 0 ? LetrasColumnaSpread(col) : texto;
    if (col == 0)
        return texto.isEmpty() && fila > 0 ? QString::number(fila) : texto;
    switch (estilo.tipo) {
    case TipoCelda::Decimal:
    case TipoCelda::Moneda: {
        bool ok = false;
        const double v = texto.trimmed().toDouble(&ok);
        if (!ok)
            return texto;
        if (estilo.tipo == TipoCelda::Decimal)
            return QString::number(v, 'f', estilo.decimales);
        QLocale ingles(QLocale::English, QLocale::UnitedStates);
        return (v < 0 ? QStringLiteral("-$") : QStringLiteral("$")) +
               ingles.toString(std::abs(v), 'f', estilo.decimales);
    }
    case TipoCelda::Boton:
        return estilo.textoBoton;
    case TipoCelda::Casilla:
        return estilo.textoCasilla;
    case TipoCelda::Imagen:
        return QString();
    default:
        return texto;
    }
}

bool vaSpread::Editable(int col, int fila) const
{
    if (col < 1 || fila < 1 || (m_modo != ModoOperacion::Normal && m_modo != ModoOperacion::Fila))
        return false;
    const EstiloCelda e = Efectivo(col, fila);
    if (e.bloqueada)
        return false;
    switch (e.tipo) {
    case TipoCelda::TextoFijo: case TipoCelda::Boton: case TipoCelda::Imagen: case TipoCelda::Casilla:
        return false;
    default:
        return true;
    }
}

void vaSpread::CambioPorUsuario(int col, int fila, const QString& texto)
{
    if (GetText(col, fila) == texto)
        return;
    SetText(col, fila, texto);
    Q_EMIT Change(col, fila);
}

// ---- widths and heights

int vaSpread::PixelesDeAncho(double ancho) const
{
    if (ancho <= 0)
        return 0;
    return int(std::lround(ancho * QFontMetricsF(font()).averageCharWidth())) + kMargenCeldaSpread;
}

double vaSpread::AnchoDePixeles(int pixeles) const
{
    if (pixeles <= 0)
        return 0;
    return std::max(0, pixeles - kMargenCeldaSpread) / QFontMetricsF(font()).averageCharWidth();
}

double vaSpread::AnchoTexto(const QString& texto, const QFont& fuente) const
{
    return QFontMetricsF(fuente).horizontalAdvance(texto) / QFontMetricsF(font()).averageCharWidth();
}

double vaSpread::MaxTextColWidth(int col) const
{
    if (col < 0 || col > MaxCols())
        return 0;
    const auto& textos = m_datos.Textos(col);
    QHash<QString, std::shared_ptr<MedidorSpread>> medidores;
    auto medidor = [&](const QFont& f) {
        auto& m = medidores[f.key()];
        if (!m)
            m = std::make_shared<MedidorSpread>(f);
        return m.get();
    };
    double maximo = QFontMetricsF(Efectivo(col, 0).fuente).horizontalAdvance(TextoMostrado(col, 0, EstiloCelda()));
    MedidorSpread* deColumna = medidor(MaxRows() > 0 ? Efectivo(col, 1).fuente : font());
    for (int f = 1; f <= MaxRows(); ++f) {
        if (textos.Vacio(f))
            continue;
        MedidorSpread* m = m_datos.FilaEn(f).meta ? medidor(Efectivo(col, f).fuente) : deColumna;
        maximo = std::max(maximo, m->Ancho(textos.Datos(f), textos.Largo(f)));
    }
    return maximo / QFontMetricsF(font()).averageCharWidth();
}

double vaSpread::ColWidth(int col) const
{
    if (col < 0 || col > MaxCols())
        return 0;
    const double a = m_datos.Col(col).ancho;
    return a < 0 ? m_anchoDefecto : a;
}

void vaSpread::SetColWidth(int col, double ancho)
{
    if (col == -1) {
        m_anchoDefecto = std::max(ancho, 0.0);
        for (int c = 1; c <= MaxCols(); ++c)
            m_datos.Col(c).ancho = -1;
    } else if (col >= 0 && col <= MaxCols()) {
        m_datos.Col(col).ancho = std::max(ancho, 0.0);
        return CambioGeometria(col, -1);
    }
    CambioGeometria();
}

int vaSpread::AltoFilaPixeles(int fila) const
{
    const double puntos = RowHeight(fila);
    return std::max(0, int(std::lround(puntos * logicalDpiY() / 72.0)));
}

double vaSpread::RowHeight(int fila) const
{
    if (fila < 0 || fila > MaxRows())
        return 0;
    const auto& meta = m_datos.FilaEn(fila).meta;
    if (meta && meta->alto >= 0)
        return meta->alto;
    return (QFontMetricsF(font()).height() + 4) * 72.0 / logicalDpiY();
}

void vaSpread::SetRowHeight(int fila, double alto)
{
    if (fila == -1) {
        for (int f = 1; f <= MaxRows(); ++f)
            m_datos.Meta(f).alto = alto;
    } else if (fila >= 0 && fila <= MaxRows()) {
        m_datos.Meta(fila).alto = alto;
        return CambioGeometria(-1, fila);
    }
    CambioGeometria();
}

bool vaSpread::ColHidden(int col) const
{
    return col >= 0 && col <= MaxCols() && (m_datos.Col(col).oculta || ColWidth(col) <= 0);
}

void vaSpread::SetColHidden(int col, bool oculta)
{
    if (col < 0 || col > MaxCols())
        return;
    m_datos.Col(col).oculta = oculta;
    CambioGeometria(col, -1);
}

bool vaSpread::RowHidden(int fila) const
{
    return fila >= 0 && fila <= MaxRows() && m_datos.FilaEn(fila).oculta;
}

void vaSpread::SetRowHidden(int fila, bool oculta)
{
    if (fila < 0 || fila > MaxRows() || m_datos.FilaEn(fila).oculta == oculta)
        return;
    m_datos.FilaEn(fila).oculta = oculta;
    CambioGeometria(-1, fila);
}

void vaSpread::SetDisplayColHeaders(bool ver)
{
    horizontalHeader()->setVisible(ver);
    AplicarCongelado();
}

void vaSpread::SetDisplayRowHeaders(bool ver)
{
    verticalHeader()->setVisible(ver);
    AplicarCongelado();
}

void vaSpread::AplicarAnchoColumna(int col)
{
    if (col == 0) {
        const int px = PixelesDeAncho(ColWidth(0));
        if (m_datos.Col(0).ancho >= 0)
            verticalHeader()->setFixedWidth(px);
        return;
    }
    if (col > m_modelo->columnCount())
        return;
    const bool oculta = ColHidden(col);
    setColumnHidden(col - 1, oculta);
    if (!oculta)
        setColumnWidth(col - 1, PixelesDeAncho(ColWidth(col)));
}

void vaSpread::AplicarFila(int fila)
{
    if (fila == 0) {
        if (m_datos.FilaEn(0).meta && m_datos.FilaEn(0).meta->alto >= 0)
            horizontalHeader()->setFixedHeight(AltoFilaPixeles(0));
        return;
    }
    if (fila > m_modelo->rowCount())
        return;
    const bool oculta = m_datos.FilaEn(fila).oculta;
    if (isRowHidden(fila - 1) != oculta)
        setRowHidden(fila - 1, oculta);
    const auto& meta = m_datos.FilaEn(fila).meta;
    const int alto = meta && meta->alto >= 0 ? AltoFilaPixeles(fila) : verticalHeader()->defaultSectionSize();
    if (!oculta && rowHeight(fila - 1) != alto)
        setRowHeight(fila - 1, alto);
}

void vaSpread::AplicarGeometria()
{
    m_aplicando = true;
    {
    SilencioCabecerasSpread silencio(this);
    verticalHeader()->setDefaultSectionSize(int(std::lround((QFontMetricsF(font()).height() + 4))));
    for (int c = 0; c <= std::min(MaxCols(), m_modelo->columnCount()); ++c)
        AplicarAnchoColumna(c);
    for (int f = 0; f <= std::min(MaxRows(), m_modelo->rowCount()); ++f)
        AplicarFila(f);
    }
    m_aplicando = false;
    m_pendienteGeometria = false;
    updateGeometries();
    viewport()->update();
    AplicarCongelado();
}

// ---- modes and selection

void vaSpread::SetOperationMode(ModoOperacion modo)
{
    m_modo = modo;
    AplicarModo();
}

void vaSpread::SetSelectBlockOptions(int opciones)
{
    m_opcionesBloque = opciones;
    AplicarModo();
}

void vaSpread::AplicarModo()
{
    switch (m_modo) {
    case ModoOperacion::Normal:
        setSelectionBehavior(SelectItems);
        setSelectionMode(m_opcionesBloque ? ExtendedSelection : SingleSelection);
        break;
    case ModoOperacion::SoloLectura:
        setSelectionBehavior(SelectItems);
        setSelectionMode(SingleSelection);
        break;
    case ModoOperacion::Fila:
    case ModoOperacion::SeleccionSimple:
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        break;
    case ModoOperacion::SeleccionMultiple:
        setSelectionBehavior(SelectRows);
        setSelectionMode(MultiSelection);
        break;
    case ModoOperacion::SeleccionExtendida:
        setSelectionBehavior(SelectRows);
        setSelectionMode(ExtendedSelection);
        break;
    }
    for (auto* v : m_vistasCongeladas) {
        v->setSelectionBehavior(selectionBehavior());
        v->setSelectionMode(selectionMode());
    }
}

bool vaSpread::FilaSeleccionada(int fila) const
{
    return fila >= 1 && fila <= m_modelo->rowCount() && selectionModel()->isRowSelected(fila - 1, QModelIndex());
}

void vaSpread::SetFilaSeleccionada(int fila, bool seleccionada)
{
    Publicar();
    if (fila < 1 || fila > m_modelo->rowCount())
        return;
    const QModelIndex i = m_modelo->index(fila - 1, 0);
    selectionModel()->select(i, (seleccionada ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                    QItemSelectionModel::Rows);
}

QList<int> vaSpread::FilasSeleccionadas() const
{
    QList<int> filas;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        filas.append(i.row() + 1);
    std::sort(filas.begin(), filas.end());
    return filas;
}

int vaSpread::SelModeSelCount() const { return int(selectionModel()->selectedRows().size()); }

namespace {
QItemSelectionRange RangoSeleccionSpread(const QItemSelectionModel* m)
{
    const QItemSelection s = m->selection();
    return s.isEmpty() ? QItemSelectionRange() : s.first();
}
} // namespace

int vaSpread::SelBlockCol() const
{
    const auto r = RangoSeleccionSpread(selectionModel());
    return r.isValid() ? r.left() + 1 : ActiveCol();
}
int vaSpread::SelBlockRow() const
{
    const auto r = RangoSeleccionSpread(selectionModel());
    return r.isValid() ? r.top() + 1 : ActiveRow();
}
int vaSpread::SelBlockCol2() const
{
    const auto r = RangoSeleccionSpread(selectionModel());
    return r.isValid() ? r.right() + 1 : ActiveCol();
}
int vaSpread::SelBlockRow2() const
{
    const auto r = RangoSeleccionSpread(selectionModel());
    return r.isValid() ? r.bottom() + 1 : ActiveRow();
}

void vaSpread::SetSelection(int col, int fila, int col2, int fila2)
{
    Publicar();
    Normalizar(col, fila, col2, fila2);
    col = std::max(col, 1);
    fila = std::max(fila, 1);
    if (col2 < col || fila2 < fila)
        return selectionModel()->clearSelection();
    selectionModel()->select(QItemSelection(m_modelo->index(fila - 1, col - 1), m_modelo->index(fila2 - 1, col2 - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

// ---- active cell and scrolling

int vaSpread::ActiveCol() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 1;
}

int vaSpread::ActiveRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : (MaxRows() > 0 ? 1 : 0);
}

void vaSpread::SetActiveCell(int col, int fila)
{
    Publicar();
    if (col < 1 || fila < 1 || col > m_modelo->columnCount() || fila > m_modelo->rowCount())
        return;
    const QModelIndex i = m_modelo->index(fila - 1, col - 1);
    QItemSelectionModel::SelectionFlags banderas = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == SelectRows)
        banderas |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(i, banderas);
    if (!isRowHidden(fila - 1) && !isColumnHidden(col - 1))
        scrollTo(i);
}

int vaSpread::TopRow() const
{
    int y = 0;
    for (int f = 1; f <= m_filasCongeladas && f <= m_modelo->rowCount(); ++f)
        y += isRowHidden(f - 1) ? 0 : rowHeight(f - 1);
    const int r = rowAt(y);
    return r < 0 ? 1 : r + 1;
}

void vaSpread::SetTopRow(int fila)
{
    Publicar();
    if (fila < 1 || fila > m_modelo->rowCount())
        return;
    int visibles = 0;
    for (int f = m_filasCongeladas + 1; f < fila; ++f)
        visibles += isRowHidden(f - 1) ? 0 : 1;
    verticalScrollBar()->setValue(visibles);
}

int vaSpread::LeftCol() const
{
    int x = 0;
    for (int c = 1; c <= m_colsCongeladas && c <= m_modelo->columnCount(); ++c)
        x += isColumnHidden(c - 1) ? 0 : columnWidth(c - 1);
    const int c = columnAt(x);
    return c < 0 ? 1 : c + 1;
}

void vaSpread::SetLeftCol(int col)
{
    Publicar();
    if (col < 1 || col > m_modelo->columnCount())
        return;
    horizontalScrollBar()->setValue(columnViewportPosition(col - 1) + horizontalOffset() -
                                    (m_colsCongeladas ? columnViewportPosition(m_colsCongeladas) +
                                                            horizontalOffset() : 0));
}

void vaSpread::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    NotificarTopLeft();
}

void vaSpread::NotificarTopLeft()
{
    const int top = TopRow(), izquierda = LeftCol();
    if (top == m_topAnterior && izquierda == m_izquierdaAnterior)
        return;
    const int viejaFila = m_topAnterior, viejaCol = m_izquierdaAnterior;
    m_topAnterior = top;
    m_izquierdaAnterior = izquierda;
    Q_EMIT TopLeftChange(viejaCol, viejaFila, izquierda, top);
}

QPoint vaSpread::AControl(const QWidget* desde, QPoint punto) const { return desde->mapTo(this, punto); }

bool vaSpread::GetCellFromScreenCoord(int* col, int* fila, QPoint punto) const
{
    *col = *fila = -1;
    const QPoint enVista = viewport()->mapFrom(this, punto);
    const bool enCabeceraH = !horizontalHeader()->isHidden() && horizontalHeader()->geometry().contains(punto);
    const bool enCabeceraV = !verticalHeader()->isHidden() && verticalHeader()->geometry().contains(punto);
    const QRect vista = viewport()->geometry();
    if (enCabeceraH || enCabeceraV || vista.contains(punto) ||
        (punto.x() < vista.left() && punto.y() < vista.top())) {
        const int c = punto.x() < vista.left() ? -2 : columnAt(enVista.x());
        const int f = punto.y() < vista.top() ? -2 : rowAt(enVista.y());
        *col = c == -2 ? 0 : c < 0 ? -1 : c + 1;
        *fila = f == -2 ? 0 : f < 0 ? -1 : f + 1;
    }
    // Frozen columns and rows lie over the scrolled ones.
    for (auto* v : m_vistasCongeladas) {
        if (v->isHidden() || !v->geometry().contains(punto))
            continue;
        const QPoint p = v->viewport()->mapFrom(this, punto);
        if (v->viewport()->rect().contains(p)) {
            const int c = v->columnAt(p.x()), f = v->rowAt(p.y());
            *col = c < 0 ? -1 : c + 1;
            *fila = f < 0 ? -1 : f + 1;
        }
    }
    return *col >= 0 && *fila >= 0;
}

QRect vaSpread::RectanguloCelda(int col, int fila) const
{
    if (col < 1 || fila < 1 || col > m_modelo->columnCount() || fila > m_modelo->rowCount())
        return QRect();
    const QRect r = visualRect(m_modelo->index(fila - 1, col - 1));
    return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

// ---- sorting

void vaSpread::Sort(int fila, int fila2, const QList<ClaveOrden>& claves)
{
    fila = std::max(fila, 1);
    fila2 = std::min(fila2, MaxRows());
    if (fila2 <= fila || claves.isEmpty())
        return;
    const int n = fila2 - fila + 1;
    struct Clave {
        bool numerica, ascendente;
        std::vector<double> numeros;
        std::vector<QString> textos;
    };
    std::vector<Clave> lista;
    for (const ClaveOrden& k : claves) {
        if (k.col < 0 || k.col > MaxCols())
            continue;
        const TipoCelda tipo = Efectivo(k.col, fila).tipo;
        Clave c{tipo == TipoCelda::Decimal || tipo == TipoCelda::Entero || tipo == TipoCelda::Moneda ||
                    tipo == TipoCelda::Fecha,
                k.ascendente, {}, {}};
        for (int f = fila; f <= fila2; ++f) {
            const QString t = GetText(k.col, f).trimmed();
            if (!c.numerica) {
                c.textos.push_back(t);
                continue;
            }
            bool ok = false;
            double v = t.toDouble(&ok);
            if (tipo == TipoCelda::Fecha) {
                const QDate d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
                ok = d.isValid();
                v = ok ? double(d.toJulianDay()) : 0;
            }
            c.numeros.push_back(ok ? v : -HUGE_VAL);
        }
        lista.push_back(std::move(c));
    }
    QCollator colador(QLocale(QLocale::Spanish, QLocale::Argentina));
    colador.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> orden(static_cast<std::size_t>(n));
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        for (const Clave& c : lista) {
            int r;
            if (c.numerica)
                r = c.numeros[a] < c.numeros[b] ? -1 : c.numeros[a] > c.numeros[b] ? 1 : 0;
            else
                r = colador.compare(c.textos[a], c.textos[b]);
            if (r != 0)
                return c.ascendente ? r < 0 : r > 0;
        }
        return false;
    });
    std::vector<int> total(static_cast<std::size_t>(MaxRows()));
    std::iota(total.begin(), total.end(), 1);
    for (int i = 0; i < n; ++i)
        total[std::size_t(fila - 1 + i)] = fila + orden[std::size_t(i)];
    m_datos.PermutarFilas(total);
    CambioGeometria();
    CambioDatos();
}

// ---- spans and frozen panes

void vaSpread::AddCellSpan(int col, int fila, int columnas, int filas)
{
    if (col < 1 || fila < 1 || col > MaxCols() || fila > MaxRows() || (columnas < 2 && filas < 2))
        return;
    RemoveCellSpan(col, fila);
    m_extensiones.append({col, fila, std::max(columnas, 1), std::max(filas, 1)});
    if (m_redibujar && !m_pendienteEstructura)
        setSpan(fila - 1, col - 1, std::max(filas, 1), std::max(columnas, 1));
    else
        CambioEstructura();
}

void vaSpread::RemoveCellSpan(int col, int fila)
{
    const auto quitadas = m_extensiones.removeIf([&](const Extension& e) { return e.col == col && e.fila == fila; });
    if (quitadas && fila - 1 < m_modelo->rowCount() && col - 1 < m_modelo->columnCount())
        setSpan(fila - 1, col - 1, 1, 1);
}

void vaSpread::SetColsFrozen(int columnas)
{
    m_colsCongeladas = std::max(columnas, 0);
    AplicarCongelado();
}

void vaSpread::SetRowsFrozen(int filas)
{
    m_filasCongeladas = std::max(filas, 0);
    AplicarCongelado();
}

void vaSpread::AplicarCongelado()
{
    const bool hace = m_colsCongeladas > 0 || m_filasCongeladas > 0;
    if (!hace) {
        qDeleteAll(m_vistasCongeladas);
        m_vistasCongeladas.clear();
        return;
    }
    while (m_vistasCongeladas.size() < 3) {
        auto* v = new QTableView(this);
        v->setModel(m_modelo);
        v->setSelectionModel(selectionModel());
        v->setItemDelegate(m_delegado);
        v->setFocusPolicy(Qt::NoFocus);
        v->setFrameShape(QFrame::NoFrame);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setHorizontalScrollMode(horizontalScrollMode());
        v->setVerticalScrollMode(verticalScrollMode());
        v->setEditTriggers(editTriggers());
        v->setWordWrap(false);
        v->viewport()->installEventFilter(this);
        for (QHeaderView* h : {v->horizontalHeader(), v->verticalHeader()}) {
            h->setMinimumSectionSize(1);
            h->setSectionsClickable(false);
            h->setHighlightSections(false);
            h->viewport()->installEventFilter(this);
        }
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_vistasCongeladas.append(v);
        const int indice = int(m_vistasCongeladas.size()) - 1;
        if (indice == 0)
            connect(verticalScrollBar(), &QScrollBar::valueChanged, v->verticalScrollBar(), &QScrollBar::setValue);
        else if (indice == 1)
            connect(horizontalScrollBar(), &QScrollBar::valueChanged, v->horizontalScrollBar(), &QScrollBar::setValue);
    }
    AplicarModo();
    const int filas = m_modelo->rowCount(), columnas = m_modelo->columnCount();
    for (int i = 0; i < 3; ++i) {
        QTableView* v = m_vistasCongeladas[i];
        SilencioCabecerasSpread silencio(v);
        const bool soloCols = i != 1, soloFilas = i != 0;
        v->horizontalHeader()->setVisible(i != 1 && !horizontalHeader()->isHidden());
        v->verticalHeader()->setVisible(i != 0 && !verticalHeader()->isHidden());
        v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        for (int c = 0; c < columnas; ++c) {
            const bool oculta = isColumnHidden(c) || (soloCols && c >= m_colsCongeladas);
            v->setColumnHidden(c, oculta);
            if (!oculta)
                v->setColumnWidth(c, columnWidth(c));
        }
        const int hastaFila = soloFilas ? std::min(filas, m_filasCongeladas + 1) : filas;
        for (int f = 0; f < filas; ++f) {
            const bool oculta = isRowHidden(f) || (soloFilas && f >= m_filasCongeladas);
            if (f >= hastaFila && v->isRowHidden(f) == oculta)
                continue;
            if (v->isRowHidden(f) != oculta)
                v->setRowHidden(f, oculta);
            if (!oculta && v->rowHeight(f) != rowHeight(f))
                v->setRowHeight(f, rowHeight(f));
        }
        const bool usada = (i == 0 && m_colsCongeladas) || (i == 1 && m_filasCongeladas) ||
                           (i == 2 && m_colsCongeladas && m_filasCongeladas);
        v->setVisible(usada);
    }
    UbicarCongelado();
}

void vaSpread::UbicarCongelado()
{
    if (m_vistasCongeladas.size() < 3)
        return;
    const int marco = frameWidth();
    const int anchoCab = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    const int altoCab = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    int ancho = 0, alto = 0;
    for (int c = 0; c < m_colsCongeladas && c < m_modelo->columnCount(); ++c)
        ancho += isColumnHidden(c) ? 0 : columnWidth(c);
    for (int f = 0; f < m_filasCongeladas && f < m_modelo->rowCount(); ++f)
        alto += isRowHidden(f) ? 0 : rowHeight(f);
    for (auto* v : m_vistasCongeladas) {
        v->verticalHeader()->setFixedWidth(verticalHeader()->width());
        v->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    }
    m_vistasCongeladas[0]->setGeometry(marco + anchoCab, marco, ancho, altoCab + viewport()->height());
    m_vistasCongeladas[1]->setGeometry(marco, marco + altoCab, anchoCab + viewport()->width(), alto);
    m_vistasCongeladas[2]->setGeometry(marco, marco, anchoCab + ancho, altoCab + alto);
    m_vistasCongeladas[0]->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_vistasCongeladas[1]->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    for (auto* v : m_vistasCongeladas)
        v->raise();
    m_vistasCongeladas[2]->raise();
}

void vaSpread::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    UbicarCongelado();
}

void vaSpread::updateGeometries()
{
    QTableView::updateGeometries();
    UbicarCongelado();
}

// ---- events

void vaSpread::keyPressEvent(QKeyEvent* e)
{
    int codigo = Plataforma::CodigoTeclaVb(e->key());
    if (codigo) {
        Q_EMIT KeyDown(&codigo, Plataforma::EstadoShiftVb(e->modifiers()));
        if (!codigo)
            return e->accept();
    }
    int ansi = Plataforma::CodigoAnsiVb(e->text());
    if (ansi) {
        Q_EMIT KeyPress(&ansi);
        if (!ansi)
            return e->accept();
    }
    QTableView::keyPressEvent(e);
}

void vaSpread::keyReleaseEvent(QKeyEvent* e)
{
    int codigo = Plataforma::CodigoTeclaVb(e->key());
    if (codigo) {
        Q_EMIT KeyUp(&codigo, Plataforma::EstadoShiftVb(e->modifiers()));
        if (!codigo)
            return e->accept();
    }
    QTableView::keyReleaseEvent(e);
}

void vaSpread::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    if (!m_cancelandoCelda && anterior.isValid() && actual != anterior) {
        bool cancelar = false;
        Q_EMIT LeaveCell(anterior.column() + 1, anterior.row() + 1, actual.isValid() ? actual.column() + 1 : -1,
                         actual.isValid() ? actual.row() + 1 : -1, &cancelar);
        if (cancelar) {
            m_cancelandoCelda = true;
            QTimer::singleShot(0, this, [this, anterior] {
                selectionModel()->setCurrentIndex(anterior, QItemSelectionModel::ClearAndSelect |
                                                                (selectionBehavior() == SelectRows
                                                                     ? QItemSelectionModel::Rows
                                                                     : QItemSelectionModel::NoUpdate));
                m_cancelandoCelda = false;
            });
        }
    }
    QTableView::currentChanged(actual, anterior);
}

void vaSpread::Drag(int accion)
{
    if (accion == 1)
        Plataforma::Arrastre::Iniciar(this, m_iconoArrastre);
    else if (Plataforma::Arrastre::Origen() == this)
        Plataforma::Arrastre::Cancelar();
}

bool vaSpread::eventFilter(QObject* objeto, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (objeto->isWidgetType())
            FiltrarRaton(static_cast<QWidget*>(objeto), e);
        break;
    default:
        break;
    }
    return QTableView::eventFilter(objeto, e);
}

bool vaSpread::FiltrarRaton(QWidget* desde, QEvent* e)
{
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint p = AControl(desde, m->position().toPoint());
    const int shift = Plataforma::EstadoShiftVb(m->modifiers());
    int col = -1, fila = -1;
    GetCellFromScreenCoord(&col, &fila, p);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        m_celdaPresionada = QPoint(col, fila);
        Q_EMIT MouseDown(Plataforma::BotonRatonVb(m->button()), shift, p.x(), p.y());
        break;
    case QEvent::MouseButtonRelease:
        Q_EMIT MouseUp(Plataforma::BotonRatonVb(m->button()), shift, p.x(), p.y());
        if (m->button() == Qt::LeftButton && m_celdaPresionada == QPoint(col, fila) && col >= 0 && fila >= 0) {
            if (fila == 0 && col > 0 && (m_opcionesBloque & OpcionBloque::Columnas) &&
                m_modo == ModoOperacion::Normal)
                selectColumn(col - 1);
            else if (col == 0 && fila > 0 && (m_opcionesBloque & OpcionBloque::Filas) &&
                     m_modo == ModoOperacion::Normal)
                selectRow(fila - 1);
            Q_EMIT Click(col, fila);
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (col >= 0 && fila >= 0)
            Q_EMIT DblClick(col, fila);
        break;
    default:
        Q_EMIT MouseMove(Plataforma::BotonRatonVb(m->buttons()), shift, p.x(), p.y());
        break;
    }
    return false;
}

// ---------------------------------------------------------------- ModeloSpread

ModeloSpread::ModeloSpread(vaSpread* grilla) : QAbstractTableModel(grilla), m_grilla(grilla) {}

int ModeloSpread::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : m_filas; }
int ModeloSpread::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : m_columnas; }

QVariant ModeloSpread::data(const QModelIndex& indice, int rol) const
{
    const int col = indice.column() + 1, fila = indice.row() + 1;
    if (!indice.isValid() || col > m_grilla->MaxCols() || fila > m_grilla->MaxRows())
        return QVariant();
    if (rol == Qt::DisplayRole)
        return m_grilla->TextoMostrado(col, fila, m_grilla->Efectivo(col, fila));
    if (rol == Qt::EditRole)
        return m_grilla->GetText(col, fila);
    return QVariant();
}

QVariant ModeloSpread::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    const int col = orientacion == Qt::Horizontal ? seccion + 1 : 0;
    const int fila = orientacion == Qt::Vertical ? seccion + 1 : 0;
    if (col > m_grilla->MaxCols() || fila > m_grilla->MaxRows())
        return QVariant();
    switch (rol) {
    case Qt::DisplayRole:
        return m_grilla->TextoMostrado(col, fila, EstiloCelda());
    case Qt::FontRole:
        return m_grilla->Efectivo(col, fila).fuente;
    case Qt::ForegroundRole: {
        const QColor c = m_grilla->Efectivo(col, fila).tinta;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor c = m_grilla->Efectivo(col, fila).fondo;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    }
    return QVariant();
}

Qt::ItemFlags ModeloSpread::flags(const QModelIndex& indice) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (indice.isValid() && m_grilla->Editable(indice.column() + 1, indice.row() + 1))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloSpread::setData(const QModelIndex& indice, const QVariant& valor, int rol)
{
    if (rol != Qt::EditRole || !indice.isValid())
        return false;
    m_grilla->CambioPorUsuario(indice.column() + 1, indice.row() + 1, valor.toString());
    return true;
}

void ModeloSpread::Reiniciar(int filas, int columnas)
{
    beginResetModel();
    m_filas = filas;
    m_columnas = columnas;
    endResetModel();
}

void ModeloSpread::CambiarFilas(int filas)
{
    if (filas > m_filas) {
        beginInsertRows(QModelIndex(), m_filas, filas - 1);
        m_filas = filas;
        endInsertRows();
    } else if (filas < m_filas) {
        beginRemoveRows(QModelIndex(), filas, m_filas - 1);
        m_filas = filas;
        endRemoveRows();
    }
}

void ModeloSpread::CambiarColumnas(int columnas)
{
    if (columnas > m_columnas) {
        beginInsertColumns(QModelIndex(), m_columnas, columnas - 1);
        m_columnas = columnas;
        endInsertColumns();
    } else if (columnas < m_columnas) {
        beginRemoveColumns(QModelIndex(), columnas, m_columnas - 1);
        m_columnas = columnas;
        endRemoveColumns();
    }
}

void ModeloSpread::InsertarFilas(int fila, int cantidad)
{
    beginInsertRows(QModelIndex(), fila - 1, fila + cantidad - 2);
    m_filas += cantidad;
    endInsertRows();
}

void ModeloSpread::BorrarFilas(int fila, int cantidad)
{
    beginRemoveRows(QModelIndex(), fila - 1, fila + cantidad - 2);
    m_filas -= cantidad;
    endRemoveRows();
}

void ModeloSpread::InsertarColumnas(int col, int cantidad)
{
    beginInsertColumns(QModelIndex(), col - 1, col + cantidad - 2);
    m_columnas += cantidad;
    endInsertColumns();
}

void ModeloSpread::BorrarColumnas(int col, int cantidad)
{
    beginRemoveColumns(QModelIndex(), col - 1, col + cantidad - 2);
    m_columnas -= cantidad;
    endRemoveColumns();
}

void ModeloSpread::TodoCambio()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, m_columnas - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, 0, std::max(0, m_filas - 1));
}

#include "moc_vaSpread.cpp"
