/*
 * Shows one stored seat map for reading, with its classes under the decks. Form_Load does the
 * work: a clsDistribucion loads the cells and draws them into the two grids, the class list is
 * filled, and the largest used row and column decide one size for both decks. Empresa and Codigo
 * must therefore be set before the window loads. DimensionarGrilla then limits the grids to the
 * screen, and Disponer arranges one deck or two. The class list's visibility and the lower deck's
 * seat count feed that sizing, so they are settled first.
 */
#include "frmPlanoMicroConsultar2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/clsDistribucion.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmPlanoMicroConsultar2Interno {

// Gives a deck grid its starting state before a map is drawn: no editing, no headers, 5 columns by
// 16 rows. Scroll bars appear as needed, which a map larger than the height left on the screen
// relies on.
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
        // The four labels share one object name; the Index property tells them apart.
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
    // Kept as a member because Disponer adds stretches to it once the number of decks is known.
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
    // The window follows the layout's size hint and the user cannot resize it, so the sizes set in
    // Form_Load decide how large it gets.
    todo->setSizeConstraint(QLayout::SetFixedSize);
    Label1[3]->hide();

    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

// Defined here because the header only declares clsDistribucion, and the unique_ptr needs the
// complete type to delete it.
frmPlanoMicroConsultar2::~frmPlanoMicroConsultar2() = default;

bool frmPlanoMicroConsultar2::Form_Load()
{
    m_distribucion = std::make_unique<clsDistribucion>();
    Label1[3]->hide();
    // The object gets its connection, grids and keys before CargarButacas and Dibujar, which work
    // from them.
    m_distribucion->ClaseAplicacion = Aplicacion();
    m_distribucion->GrillaPisoInferior = grdPlantaBaja;
    m_distribucion->GrillaPisoSuperior = grdPlantaAlta;
    m_distribucion->Empresa = Empresa.trimmed();
    m_distribucion->Codigo = Codigo.trimmed();
    m_distribucion->CargarButacas();
    m_distribucion->Dibujar(false, true);
    // Above 0 means a lower deck. Besides the layout, it decides in DimensionarGrilla whether the
    // screen width is halved.
    m_asientosPiso2 = m_distribucion->AsientosPiso2;

    const bool conCalidades = FuncionesVarias::CargarCalidadesDistribucion(Empresa.trimmed(), grdCalidades, Codigo.trimmed());
    m_distribucion->EsMulticalidad = conCalidades;
    grdCalidades->SetOperationMode(ModoOperacion::SoloLectura);
    // Visibility and height are set before the decks are sized, since DimensionarGrilla subtracts
    // the class list's height when it is shown.
    grdCalidades->setVisible(conCalidades);
    // Every class in sight, the designed height at least.
    grdCalidades->setFixedHeight(
        std::max(FuncionesVarias::TwipsAPixeles(1545, this, Qt::Vertical), grdCalidades->AltoSinDesplazar()));

    // Both decks go through the same two variables and get the same size, so they match side by
    // side even when one has fewer rows.
    int mayorFila = 0, mayorColumna = 0;
    TamanoPlano::ExtensionUsada(grdPlantaAlta, mayorFila, mayorColumna);
    if (m_asientosPiso2 > 0)
        TamanoPlano::ExtensionUsada(grdPlantaBaja, mayorFila, mayorColumna);
    m_clase = ClaseDeTamano(mayorFila, mayorColumna);
    const Tamano tamano = TamanoDeClase(m_clase);
    DimensionarGrilla(grdPlantaAlta, tamano, mayorFila, mayorColumna);
    DimensionarGrilla(grdPlantaBaja, tamano, mayorFila, mayorColumna);
    Disponer(m_asientosPiso2 > 0, conCalidades);
    return true;
}

// A map larger than the screen scrolls inside its grid: the decks take the
// height the screen leaves beside the titles, the classes and "Volver".
void frmPlanoMicroConsultar2::DimensionarGrilla(vaSpread* grilla, const Tamano& tamano, int mayorFila, int mayorColumna)
{
    // A default QSize is invalid (-1 by -1) and is passed on like that when no screen is known.
    QSize maximo;
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QSize area = pantalla->availableGeometry().size();
        const QMargins marco = Marco();
        const QMargins margenes = layout()->contentsMargins();
        // Qt returns -1 for a spacing that is not uniform; counted as 0, it cannot make the
        // remaining height look larger.
        const int separacion = std::max(layout()->spacing(), 0);
        int otros = marco.top() + marco.bottom() + margenes.top() + margenes.bottom() + Label1[0]->sizeHint().height()
                  + fraVolver->sizeHint().height() + 3 * separacion + 12;
        // The window is not on screen yet while it loads, so isVisible() would be false;
        // isVisibleTo tells whether the list will show along with it.
        if (grdCalidades->isVisibleTo(this))
            otros += Label1[2]->sizeHint().height() + grdCalidades->height() + 2 * separacion;
        // Decks share 85% of the screen's width. On an area of 2000 by 1000 with 260 taken by the
        // rest, two decks get 850 by 740 each and a single one 1700 by 740.
        maximo = QSize(int(area.width() * 0.85) / (m_asientosPiso2 > 0 ? 2 : 1), area.height() - otros);
    }
    TamanoPlano::DimensionarGrilla(grilla, tamano, mayorFila, mayorColumna, clsDistribucion::kAltoFila, maximo);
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
        // One stretch on each side centres the deck. Every call with one deck adds another pair;
        // Form_Load makes one call per load.
        m_pisos->insertStretch(0, 1);
        m_pisos->addStretch(1);
    }
    Label1[2]->setVisible(conCalidades);
    adjustSize();
}

// Closing is accepted and handled by the base class first; Descargar comes last because it
// releases the window.
void frmPlanoMicroConsultar2::closeEvent(QCloseEvent* evento)
{
    evento->accept();
    Ventana::closeEvent(evento);
    Descargar();
}

ZOLM_VENTANA(frmPlanoMicroConsultar2)

#include "moc_frmPlanoMicroConsultar2.cpp"
