#include "frmPlanoMicroConsultar2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "clsDistribucion.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmPlanoMicroConsultar2Interno {

// The largest row and column whose trimmed text is not empty.
void ExtensionUsada(const vaSpread* grilla, int& mayorFila, int& mayorColumna)
{
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col)
            if (!grilla->GetText(col, fila).trimmed().isEmpty()) {
                mayorFila = std::max(mayorFila, fila);
                mayorColumna = std::max(mayorColumna, col);
            }
}

void PrepararPiso(vaSpread* grilla)
{
    grilla->SetOperationMode(ModoOperacion::SoloLectura);
    grilla->SetDisplayColHeaders(false);
    grilla->SetDisplayRowHeaders(false);
    grilla->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grilla->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grilla->SetMaxCols(5);
    grilla->SetMaxRows(16);
}

} // namespace frmPlanoMicroConsultar2Interno
} // namespace

frmPlanoMicroConsultar2::frmPlanoMicroConsultar2(QWidget* padre)
    : Ventana(padre, QStringLiteral("Consulta de Plano de Micro"))
{
    grdPlantaAlta = Control<vaSpread>("grdPlantaAlta");
    grdPlantaBaja = Control<vaSpread>("grdPlantaBaja");
    grdCalidades = Control<vaSpread>("grdCalidades");
    const QString titulos[4] = {QStringLiteral("Plano planta Alta"), QStringLiteral("Plano planta Baja"),
                                QStringLiteral("Calidades"), QStringLiteral("Plano Centrado")};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = Control<QLabel>("Label1", titulos[i]);
        Label1[i]->setProperty("Index", i);
    }
    fraVolver = Control<QFrame>("fraVolver");
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));

    frmPlanoMicroConsultar2Interno::PrepararPiso(grdPlantaAlta);
    frmPlanoMicroConsultar2Interno::PrepararPiso(grdPlantaBaja);
    grdCalidades->setFixedHeight(FuncionesVarias::TwipsAPixeles(1545, this, Qt::Vertical));
    grdCalidades->setMinimumWidth(FuncionesVarias::TwipsAPixeles(7575, this, Qt::Horizontal));

    auto* todo = new QVBoxLayout(this);
    auto* pisos = new QWidget(this);
    pisos->setMinimumWidth(FuncionesVarias::TwipsAPixeles(7575, this, Qt::Horizontal));
    m_pisos = new QHBoxLayout(pisos);
    m_pisos->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        auto* piso = new QVBoxLayout;
        piso->addWidget(Label1[i]);
        piso->addWidget(i == 0 ? grdPlantaAlta : grdPlantaBaja, 0, Qt::AlignLeft | Qt::AlignTop);
        piso->addStretch();
        m_pisos->addLayout(piso);
    }
    todo->addWidget(pisos);
    todo->addWidget(Label1[2]);
    todo->addWidget(grdCalidades);
    auto* volver = new QHBoxLayout(fraVolver);
    volver->addStretch();
    volver->addWidget(cmdSalir);
    todo->addWidget(fraVolver);
    todo->setSizeConstraint(QLayout::SetFixedSize);
    Label1[3]->hide();

    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

frmPlanoMicroConsultar2::~frmPlanoMicroConsultar2() = default;

int frmPlanoMicroConsultar2::ClaseDeTamano(int mayorFila, int mayorColumna)
{
    if (mayorFila <= 15 && mayorColumna <= 5)
        return 0;
    return mayorColumna <= 7 ? 1 : 2;
}

frmPlanoMicroConsultar2::Tamano frmPlanoMicroConsultar2::TamanoDeClase(int clase)
{
    switch (clase) {
    case 0: return {5, 16, 4.5};
    case 1: return {7, 24, 4.0};
    default: return {9, 24, 3.25};
    }
}

bool frmPlanoMicroConsultar2::Form_Load()
{
    m_distribucion = std::make_unique<clsDistribucion>();
    Label1[3]->hide();
    m_distribucion->ClaseAplicacion = Aplicacion();
    m_distribucion->GrillaPisoInferior = grdPlantaBaja;
    m_distribucion->GrillaPisoSuperior = grdPlantaAlta;
    m_distribucion->Empresa = Empresa.trimmed();
    m_distribucion->Codigo = Codigo.trimmed();
    m_distribucion->CargarButacas();
    m_distribucion->Dibujar(false, true);
    m_asientosPiso2 = m_distribucion->AsientosPiso2;

    const bool conCalidades = FuncionesVarias::CargarCalidadesDistribucion(Empresa.trimmed(), grdCalidades, Codigo.trimmed());
    m_distribucion->EsMulticalidad = conCalidades;
    grdCalidades->SetOperationMode(ModoOperacion::SoloLectura);
    grdCalidades->setVisible(conCalidades);

    int mayorFila = 0, mayorColumna = 0;
    frmPlanoMicroConsultar2Interno::ExtensionUsada(grdPlantaAlta, mayorFila, mayorColumna);
    if (m_asientosPiso2 > 0)
        frmPlanoMicroConsultar2Interno::ExtensionUsada(grdPlantaBaja, mayorFila, mayorColumna);
    m_clase = ClaseDeTamano(mayorFila, mayorColumna);
    const Tamano tamano = TamanoDeClase(m_clase);
    DimensionarGrilla(grdPlantaAlta, tamano, mayorFila, mayorColumna);
    DimensionarGrilla(grdPlantaBaja, tamano, mayorFila, mayorColumna);
    Disponer(m_asientosPiso2 > 0, conCalidades);
    return true;
}

// The class's counts and widths; a map larger than the class grows the grid
// to its whole extent, so no cell is lost.
void frmPlanoMicroConsultar2::DimensionarGrilla(vaSpread* grilla, const Tamano& tamano, int mayorFila, int mayorColumna)
{
    const int columnas = std::max(tamano.columnas, mayorColumna);
    const int filas = std::max(tamano.filas, mayorFila);
    grilla->SetMaxCols(columnas);
    grilla->SetMaxRows(filas);
    const double alto = clsDistribucion::AltoFilaEnPuntos(clsDistribucion::kAltoFila);
    for (int fila = 1; fila <= filas; ++fila)
        grilla->SetRowHeight(fila, alto);
    for (int col = 1; col <= columnas; ++col)
        grilla->SetColWidth(col, tamano.anchoColumna);
    grilla->Celdas(1, 1, columnas, filas)
        .SetCellType(TipoCelda::Edicion)
        .SetTypeHAlign(AlineacionH::Izquierda)
        .SetTypeMaxEditLen(60)
        .SetTypeEditMultiLine(false);

    int ancho = 0;
    for (int col = 1; col <= columnas; ++col)
        ancho += grilla->PixelesDeAncho(tamano.anchoColumna);
    const int altoFila = int(std::lround(alto * grilla->logicalDpiY() / 72.0));
    const int marco = 2 * grilla->frameWidth();
    QSize medida(ancho + marco, filas * altoFila + marco);
    // A map larger than the screen scrolls inside its grid.
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QSize limite = pantalla->availableGeometry().size() * 0.85;
        const bool cortaAncho = medida.width() > limite.width() / (m_asientosPiso2 > 0 ? 2 : 1);
        const bool cortaAlto = medida.height() > limite.height() - FuncionesVarias::TwipsAPixeles(3000, this, Qt::Vertical);
        if (cortaAncho)
            medida.setWidth(limite.width() / (m_asientosPiso2 > 0 ? 2 : 1));
        if (cortaAlto)
            medida.setHeight(limite.height() - FuncionesVarias::TwipsAPixeles(3000, this, Qt::Vertical));
        if (cortaAncho)
            medida.rheight() += grilla->horizontalScrollBar()->sizeHint().height();
        if (cortaAlto)
            medida.rwidth() += grilla->verticalScrollBar()->sizeHint().width();
    }
    grilla->setFixedSize(medida);
}

void frmPlanoMicroConsultar2::Disponer(bool dosPisos, bool conCalidades)
{
    if (dosPisos) {
        Label1[0]->setText(QStringLiteral("Plano planta Alta"));
        Label1[1]->setText(QStringLiteral("Plano planta Baja"));
        Label1[1]->show();
        grdPlantaBaja->show();
    } else {
        // The single deck stands in the middle of the window.
        Label1[0]->setText(QStringLiteral("Plano planta única"));
        Label1[1]->hide();
        grdPlantaBaja->hide();
        m_pisos->insertStretch(0, 1);
        m_pisos->addStretch(1);
    }
    Label1[2]->setVisible(conCalidades);
    adjustSize();
}

void frmPlanoMicroConsultar2::closeEvent(QCloseEvent* evento)
{
    evento->accept();
    Ventana::closeEvent(evento);
    Descargar();
}

ZOLM_VENTANA(frmPlanoMicroConsultar2)

#include "moc_frmPlanoMicroConsultar2.cpp"
