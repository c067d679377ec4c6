#include "DivisionButacas.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "ColorWindows.h"
#include "Formulario.h"
#include "FuncionesVarias.h"
#include "FuncionesVarias_Grillas.h"
#include "NEEDED1.h"
#include "TamanoPlano.h"
#include "clsButaca.h"
#include "clsDistribucion.h"
#include "platform/vaSpread.h"

namespace {
namespace DivisionButacasInterno {

struct ColorEstado {
    DivisionButacas::Estado estado;
    QColor color;
};

const ColorEstado kColores[] = {
    {DivisionButacas::Estado::Libre, QColor(224, 224, 224)},
    {DivisionButacas::Estado::Seleccionada, QColor(255, 255, 128)},
    {DivisionButacas::Estado::Asignada, QColor(128, 255, 255)},
    {DivisionButacas::Estado::Boleto, QColor(255, 128, 128)},
    {DivisionButacas::Estado::Reserva, QColor(192, 192, 255)},
    {DivisionButacas::Estado::Stock, QColor(0, 128, 0)},
    {DivisionButacas::Estado::Conflicto, QColor(255, 0, 0)},
};

// Row height (old units) of each size class.
double AltoFilaDeClase(int clase) { return clase == 0 ? clsDistribucion::kAltoFila : 9.1; }

} // namespace DivisionButacasInterno
} // namespace

DivisionButacas::DivisionButacas() = default;

DivisionButacas::~DivisionButacas() = default;

QColor DivisionButacas::ColorDe(Estado estado)
{
    for (const auto& c : DivisionButacasInterno::kColores)
        if (c.estado == estado)
            return c.color;
    return QColor();
}

DivisionButacas::Estado DivisionButacas::EstadoDeColor(const QColor& color)
{
    for (const auto& c : DivisionButacasInterno::kColores)
        if (c.color.rgb() == color.rgb() && color.isValid())
            return c.estado;
    return Estado::Otra;
}

void DivisionButacas::ColorearReferencia(QLabel* etiqueta, const QColor& fondo, const QColor& texto)
{
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, fondo);
    paleta.setColor(QPalette::WindowText, texto);
    etiqueta->setPalette(paleta);
    etiqueta->setAutoFillBackground(true);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setMargin(2);
}

QColor DivisionButacas::ColorDeReferencia(const QLabel* etiqueta) { return etiqueta->palette().color(QPalette::Window); }

quint64 DivisionButacas::Clave(bool alta, int fila, int col)
{
    return (quint64(alta ? 1 : 0) << 62) | (quint64(quint32(fila)) << 31) | quint64(quint32(col));
}

void DivisionButacas::ModoGrilla(vaSpread* grilla) const
{
    grilla->SetOperationMode(ModoOperacion::Normal);
    grilla->SetSelectBlockOptions(m_editable ? OpcionBloque::Bloques : 0);
    grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!m_editable)
        grilla->setSelectionMode(QAbstractItemView::NoSelection);
}

void DivisionButacas::PonerDatos(QWidget* datos, const QList<QPair<QString, QLabel*>>& valores)
{
    namespace F = Formulario;
    QList<F::Elemento> fila;
    for (const auto& [titulo, valor] : valores) {
        valor->setFrameShape(QFrame::StyledPanel);
        valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")) / 2);
        if (!fila.isEmpty())
            fila << F::Espacio(12);
        fila << F::Elemento(titulo) << F::Elemento(valor);
    }
    fila << F::Estirar();
    F::Poner(datos, F::Fila(fila));
}

void DivisionButacas::DisponerLado(int lado, QWidget* panel, QWidget* datos, QWidget* plano, QWidget* junto) const
{
    namespace F = Formulario;
    const Lado& l = m_lados[lado];
    l.calidades->setFixedHeight(FuncionesVarias::TwipsAPixeles(1545, panel, Qt::Vertical));
    F::Poner(plano, F::Fila({F::Control(l.alta).Alinea(Qt::AlignTop), F::Control(l.baja).Alinea(Qt::AlignTop), F::Estirar()}));
    F::Poner(panel, F::Columna({datos, F::Control(plano).Estira(1),
                                junto ? F::Fila({F::Control(l.calidades).Estira(1), F::Control(junto).Alinea(Qt::AlignTop)})
                                      : F::Control(l.calidades)})
                        .Margenes(0));
}

void DivisionButacas::Preparar(int lado, vaSpread* alta, vaSpread* baja, vaSpread* calidades)
{
    Lado& l = m_lados[lado];
    l.alta = alta;
    l.baja = baja;
    l.calidades = calidades;
    for (vaSpread* g : {alta, baja}) {
        g->SetDisplayColHeaders(false);
        g->SetDisplayRowHeaders(false);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->SetMaxCols(0);
        g->SetMaxRows(0);
        ModoGrilla(g);
        QObject::connect(g, &vaSpread::MouseUp, &m_contexto, [this, g](int, int, int, int) { Alternar(g); });
    }
    calidades->SetMaxRows(0);
    calidades->SetOperationMode(ModoOperacion::SoloLectura);
}

void DivisionButacas::SetEditable(bool editable)
{
    m_editable = editable;
    for (const Lado& l : m_lados)
        for (vaSpread* g : {l.alta.data(), l.baja.data()})
            if (g)
                ModoGrilla(g);
}

void DivisionButacas::Cargar(int lado, const QString& empresa, const QString& codigo)
{
    Lado& l = m_lados[lado];
    // A map drawn before leaves no cell behind.
    for (vaSpread* g : {l.alta.data(), l.baja.data()}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    l.plano = std::make_unique<clsDistribucion>();
    l.plano->Empresa = empresa;
    l.plano->Codigo = codigo;
    l.plano->GrillaPisoSuperior = l.alta;
    l.plano->GrillaPisoInferior = l.baja;
    l.plano->ClaseAplicacion = NEEDED1::Aplicacion;
    l.plano->CargarButacas();
    l.tintas.clear();
    l.plano->Butacas().ParaCada([&l](const clsButaca& b) {
        if (b.EsButaca() && !b.EsElemento())
            l.tintas.insert(Clave(b.Piso == QLatin1String("A"), b.Fila, b.Columna), ColorDeWindows(b.ColorLetra));
    });
    l.plano->Dibujar(true, false);
}

bool DivisionButacas::Cargado(int lado) const { return m_lados[lado].plano != nullptr; }

void DivisionButacas::Redibujar(int lado)
{
    const Lado& l = m_lados[lado];
    if (!l.plano)
        return;
    l.alta->SetReDraw(false);
    l.baja->SetReDraw(false);
    l.plano->Dibujar(false, false);
}

bool DivisionButacas::CargarCalidades(int lado, const QString& empresa, const QString& codigo)
{
    vaSpread* g = m_lados[lado].calidades;
    const bool hay = FuncionesVarias::CargarCalidadesDistribucion(empresa, g, codigo);
    g->setVisible(hay);
    if (hay) {
        QString columna = QStringLiteral("Descripción");
        const int col = FuncionesVarias::GrillaBuscarColumna(g, columna);
        if (col > 0)
            g->SetColWidth(col, std::max(40.0, g->MaxTextColWidth(col)));
        g->SetReDraw(true);
    }
    return hay;
}

int DivisionButacas::Dimensionar(int lado, int altoMaximo)
{
    namespace I = DivisionButacasInterno;
    Lado& l = m_lados[lado];
    int mayorFila = 0, mayorColumna = 0;
    TamanoPlano::ExtensionUsada(l.alta, mayorFila, mayorColumna);
    int filaBaja = 0, columnaBaja = 0;
    TamanoPlano::ExtensionUsada(l.baja, filaBaja, columnaBaja);
    mayorFila = std::max(mayorFila, filaBaja);
    mayorColumna = std::max(mayorColumna, columnaBaja);
    l.clase = TamanoPlano::ClaseDeTamano(mayorFila, mayorColumna);
    const TamanoPlano::Tamano tamano = TamanoPlano::TamanoDeClase(l.clase);
    // Four deck grids side by side, and the data, legends and buttons above
    // and below them: past that the map scrolls inside its grid.
    QSize maximo;
    if (const QScreen* pantalla = l.alta->screen() ? l.alta->screen() : QGuiApplication::primaryScreen()) {
        const QSize area = pantalla->availableGeometry().size();
        const bool dosPisos = filaBaja > 0;
        maximo = QSize(area.width() / (dosPisos ? 5 : 3), area.height() - 330);
    }
    if (altoMaximo > 0)
        maximo.setHeight(maximo.height() > 0 ? std::min(maximo.height(), altoMaximo) : altoMaximo);
    l.dimensionado = true;
    for (vaSpread* g : {l.alta.data(), l.baja.data()})
        TamanoPlano::DimensionarGrilla(g, tamano, mayorFila, mayorColumna, I::AltoFilaDeClase(l.clase), maximo);
    // A single-deck map shows no empty lower deck.
    l.baja->setVisible(filaBaja > 0);
    return l.clase;
}

namespace {
namespace DivisionButacasInterno {
// The layouts of a window not yet shown learn of their children's new sizes
// through posted requests: each child, deepest first, tells its parent now,
// so the window's size hint is its contents' own.
void AsentarDisposiciones(QWidget* ventana)
{
    QList<QWidget*> hijos = ventana->findChildren<QWidget*>();
    const auto profundidad = [ventana](const QWidget* w) {
        int n = 0;
        for (; w && w != ventana; w = w->parentWidget())
            ++n;
        return n;
    };
    std::stable_sort(hijos.begin(), hijos.end(),
                     [&](const QWidget* a, const QWidget* b) { return profundidad(a) > profundidad(b); });
    for (QWidget* w : std::as_const(hijos)) {
        if (w->layout()) {
            w->layout()->invalidate();
            w->layout()->activate();
        }
        w->updateGeometry();
    }
    if (ventana->layout()) {
        ventana->layout()->invalidate();
        ventana->layout()->activate();
    }
}
} // namespace DivisionButacasInterno
} // namespace

void DivisionButacas::Encajar(QWidget* ventana, int marcoVertical)
{
    DivisionButacasInterno::AsentarDisposiciones(ventana);
    ventana->adjustSize();
    const QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const int sobra = ventana->height() + marcoVertical - pantalla->availableGeometry().height();
    if (sobra <= 0)
        return;
    int mayor = 0;
    for (const Lado& l : m_lados)
        if (l.dimensionado)
            for (const vaSpread* g : {l.alta.data(), l.baja.data()})
                if (g && !g->isHidden())
                    mayor = std::max(mayor, g->height());
    // Some rows of the map stay in sight however small the screen.
    const int tope = std::max(mayor - sobra, 120);
    if (tope >= mayor)
        return;
    for (int lado = 0; lado < 2; ++lado)
        if (m_lados[lado].dimensionado)
            Dimensionar(lado, tope);
    DivisionButacasInterno::AsentarDisposiciones(ventana);
    ventana->adjustSize();
}

vaSpread* DivisionButacas::Alta(int lado) const { return m_lados[lado].alta; }

vaSpread* DivisionButacas::Baja(int lado) const { return m_lados[lado].baja; }

vaSpread* DivisionButacas::Calidades(int lado) const { return m_lados[lado].calidades; }

vaSpread* DivisionButacas::Grilla(int lado, const QString& piso) const
{
    return piso.trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 ? m_lados[lado].alta.data()
                                                                                 : m_lados[lado].baja.data();
}

int DivisionButacas::LadoDe(const vaSpread* grilla) const
{
    for (int lado = 0; lado < 2; ++lado)
        if (grilla && (grilla == m_lados[lado].alta || grilla == m_lados[lado].baja))
            return lado;
    return -1;
}

bool DivisionButacas::EsButaca(const vaSpread* grilla, int col, int fila)
{
    return grilla && clsButaca::EsNumeroDeButaca(grilla->GetText(col, fila).trimmed());
}

DivisionButacas::Estado DivisionButacas::EstadoCelda(const vaSpread* grilla, int col, int fila) const
{
    return EstadoDeColor(grilla->Efectivo(col, fila).fondo);
}

QColor DivisionButacas::Tinta(const vaSpread* grilla, int col, int fila) const
{
    const int lado = LadoDe(grilla);
    if (lado < 0)
        return QColor(0, 0, 0);
    return m_lados[lado].tintas.value(Clave(grilla == m_lados[lado].alta, fila, col), QColor(0, 0, 0));
}

void DivisionButacas::Pintar(vaSpread* grilla, int col, int fila, Estado estado)
{
    grilla->Celda(col, fila)
        .SetBackColor(ColorDe(estado))
        .SetForeColor(estado == Estado::Stock ? QColor(255, 255, 255) : Tinta(grilla, col, fila));
}

std::optional<DivisionButacas::Posicion> DivisionButacas::Ubicar(const QString& butaca) const
{
    const QString buscada = butaca.trimmed();
    for (const auto& [grilla, piso] : {std::pair{m_lados[0].alta.data(), "A"}, std::pair{m_lados[0].baja.data(), "B"}}) {
        if (!grilla)
            continue;
        for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
            for (int col = 1; col <= grilla->MaxCols(); ++col)
                if (grilla->GetText(col, fila).trimmed() == buscada)
                    return Posicion{QLatin1String(piso), fila, col};
    }
    return std::nullopt;
}

void DivisionButacas::ParaCadaButaca(int lado, const std::function<void(vaSpread*, int, int, const QString&)>& f) const
{
    for (vaSpread* grilla : {m_lados[lado].alta.data(), m_lados[lado].baja.data()}) {
        if (!grilla)
            continue;
        for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
            for (int col = 1; col <= grilla->MaxCols(); ++col) {
                const QString texto = grilla->GetText(col, fila).trimmed();
                if (clsButaca::EsNumeroDeButaca(texto))
                    f(grilla, col, fila, texto);
            }
    }
}

QString DivisionButacas::Lista(int lado, Estado estado, const std::function<bool(const QString&)>& filtro) const
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString lista;
    ParaCadaButaca(lado, [&](vaSpread* g, int col, int fila, const QString& numero) {
        if (EstadoCelda(g, col, fila) == estado && (!filtro || filtro(numero)))
            lista += numero.rightJustified(3, u'0');
    });
    QGuiApplication::restoreOverrideCursor();
    return lista;
}

bool DivisionButacas::Hay(int lado, Estado estado) const
{
    bool hay = false;
    ParaCadaButaca(lado, [&](vaSpread* g, int col, int fila, const QString&) { hay = hay || EstadoCelda(g, col, fila) == estado; });
    return hay;
}

bool DivisionButacas::DivisionCompleta(int lado) const
{
    return !Hay(lado, Estado::Libre) && (Hay(lado, Estado::Seleccionada) || Hay(lado, Estado::Stock));
}

void DivisionButacas::Alternar(vaSpread* grilla)
{
    const int lado = LadoDe(grilla);
    if (Conflicto || !m_editable || lado < 0)
        return;
    vaSpread* espejo = grilla == m_lados[lado].alta ? m_lados[1 - lado].alta.data() : m_lados[1 - lado].baja.data();
    grilla->SetReDraw(false);
    const int col1 = std::max(1, grilla->SelBlockCol()), col2 = std::min(grilla->MaxCols(), grilla->SelBlockCol2());
    const int fila1 = std::max(1, grilla->SelBlockRow()), fila2 = std::min(grilla->MaxRows(), grilla->SelBlockRow2());
    for (int fila = fila1; fila <= fila2; ++fila)
        for (int col = col1; col <= col2; ++col) {
            if (!EsButaca(grilla, col, fila))
                continue;
            const Estado estado = EstadoCelda(grilla, col, fila);
            if (estado != Estado::Libre && estado != Estado::Seleccionada)
                continue;
            const bool seleccionar = estado == Estado::Libre;
            Pintar(grilla, col, fila, seleccionar ? Estado::Seleccionada : Estado::Libre);
            if (espejo && espejo->GetText(col, fila).trimmed() == grilla->GetText(col, fila).trimmed())
                Pintar(espejo, col, fila, seleccionar ? Estado::Asignada : Estado::Libre);
        }
    if (QItemSelectionModel* s = grilla->selectionModel())
        s->clearSelection();
    grilla->SetReDraw(true);
    if (espejo)
        espejo->SetReDraw(true);
}
