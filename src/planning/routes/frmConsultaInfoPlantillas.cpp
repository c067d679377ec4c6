/*
 * Shows, read only, the characteristics of a template as a tree, with a title and a comment above
 * it. One procedure call gives two result sets: the first becomes the tree, the second the two
 * texts, and they have to be read in that order. The tree is built in a single pass over the rows,
 * with m_nodos finding each parent by its upper-case key. Empresa, CodigoPlantilla and Aplicacion
 * must be set before Form_Load.
 */
#include "frmConsultaInfoPlantillas.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmConsultaInfoPlantillas::frmConsultaInfoPlantillas(QWidget* padre)
    : Ventana(padre, QStringLiteral("Consulta de las características del servicio"))
{
    fraTitulo = Control<QGroupBox>("fraTitulo", QStringLiteral("Título de la característica"));
    lblTituloPlantilla = Control<QLabel>("lblTituloPlantilla");
    fraComentario = Control<QGroupBox>("fraComentario", QStringLiteral("Comentario de la característica"));
    lblPlantilla = Control<QLabel>("lblPlantilla");
    lblPlantilla->setWordWrap(true);
    fraTreeView = Control<QGroupBox>("fraTreeView");
    trvActual = Control<QTreeWidget>("trvActual");
    trvActual->setHeaderHidden(true);
    fraVolver = Control<QGroupBox>("fraVolver");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    panFondo = Control<QFrame>("panFondo");
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    // The keys are in upper case because CargarArbol converts the row's image name before looking
    // it up.
    ImageList1.insert(QStringLiteral("CARACTERISTICA"),
                      style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    ImageList1.insert(QStringLiteral("ANULADA"), style()->standardIcon(QStyle::SP_DialogCancelButton).pixmap(16, 16));

    (new QVBoxLayout(fraTitulo))->addWidget(lblTituloPlantilla);
    (new QVBoxLayout(fraComentario))->addWidget(lblPlantilla);
    (new QVBoxLayout(fraTreeView))->addWidget(trvActual);
    auto* volver = new QHBoxLayout(fraVolver);
    volver->addStretch(1);
    volver->addWidget(cmdVolver);
    auto* fondo = new QHBoxLayout(panFondo);
    fondo->addStretch(1);
    fondo->addWidget(cmdCancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fraTitulo);
    capa->addWidget(fraComentario);
    capa->addWidget(fraTreeView, 1);
    capa->addWidget(fraVolver);
    capa->addWidget(panFondo);
    resize(560, 420);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

bool frmConsultaInfoPlantillas::Form_Load()
{
    AcomodarControles();
    CargarCaracteristicasPlantilla();
    return true;
}

void frmConsultaInfoPlantillas::AcomodarControles()
{
    // Any value other than 1 leaves the layout as the constructor built it.
    if (Aplicacion != 1)
        return;
    panFondo->hide();
    fraVolver->show();
    // A twip is 1/1440 of an inch, so at 96 dots per inch 2595 twips are 173 pixels. Converting
    // keeps the physical size on other screens.
    fraTreeView->setMinimumHeight(FuncionesVarias::TwipsAPixeles(2595, this, Qt::Vertical));
    trvActual->setMinimumHeight(FuncionesVarias::TwipsAPixeles(2475, this, Qt::Vertical));
    fraTitulo->setMinimumWidth(FuncionesVarias::TwipsAPixeles(8175, this, Qt::Horizontal));
}

void frmConsultaInfoPlantillas::CargarCaracteristicasPlantilla()
{
    // Qualified because this class has its own Aplicacion, the number tested in AcomodarControles,
    // which hides the base class function.
    ClsAplicacion* app = Ventana::Aplicacion();
    app->ConsultarSQLMR(
        false,
        Llamada(QStringLiteral("Servicios_Info_Plantilla_Caract_Consulta")).Texto(Empresa).Texto(CodigoPlantilla),
        false);
    // Must finish before the next ConsultarSQLMR, which replaces the current rows with those of
    // the second result set.
    CargarArbol();
    // Without a second result set both labels keep their text.
    if (app->HayMasResultados() && app->ConsultarSQLMR(true, Sentencia::Pendiente(), false)) {
        lblTituloPlantilla->setText(QStringLiteral("Característica") + QStringLiteral(" - ")
                                    + app->Campo(QStringLiteral("Descripcion")).trimmed());
        lblPlantilla->setText(app->Campo(QStringLiteral("Comentario")).trimmed());
    }
}

QTreeWidgetItem* frmConsultaInfoPlantillas::Nodo(const QString& clave) const
{
    // Keys are stored in upper case, so the search ignores case; an unknown key gives null, which
    // the caller has to check.
    return m_nodos.value(clave.toUpper());
}

void frmConsultaInfoPlantillas::CargarArbol()
{
    ClsAplicacion* app = Ventana::Aplicacion();
    trvActual->clear();
    // Clearing the tree deletes its items, so the pointers in the map must go with them.
    m_nodos.clear();
    // MoveNext sits in the loop header so that a continue also advances the record; inside the
    // body, a skipped row would be read again and again.
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
        const QString clave = app->Campo(QStringLiteral("Clave")).toUpper();
        const QString padre = app->Campo(QStringLiteral("ClavePadre")).toUpper();
        const QString texto = app->Campo(QStringLiteral("Texto"));
        const QString imagen = app->Campo(QStringLiteral("Imagen"));
        // A row without text, a repeated key or one whose parent is not in the tree adds nothing.
        if (texto.trimmed().isEmpty() || m_nodos.contains(clave))
            continue;
        QTreeWidgetItem* nodo = nullptr;
        QFont fuente = trvActual->font();
        fuente.setBold(false);
        // A root is recognised by this marker in its parent key. Roots get an icon and red text;
        // an image name that is not in ImageList1 gives an empty icon.
        if (padre.trimmed() == QLatin1String("(ROOT)")) {
            nodo = new QTreeWidgetItem(trvActual, QStringList(texto));
            nodo->setIcon(0, QIcon(ImageList1.value(imagen.trimmed().toUpper())));
            fuente.setPointSize(8);
            nodo->setForeground(0, QColor(255, 0, 0));
        } else {
            // A parent has to come before its children. With the rows A under (ROOT), B under A,
            // and C under D, the tree gets A and B; C is dropped even if D appears later.
            QTreeWidgetItem* arriba = m_nodos.value(padre);
            if (!arriba)
                continue;
            nodo = new QTreeWidgetItem(arriba, QStringList(texto));
            fuente.setPointSize(7);
            nodo->setForeground(0, QColor(0, 0, 255));
        }
        nodo->setFont(0, fuente);
        // Keeps the upper-case key on the item, so the row can be identified from the item itself.
        nodo->setData(0, Qt::UserRole, clave);
        m_nodos.insert(clave, nodo);
    }
    // Runs after the loop because expansion applies to the items that exist at that moment.
    trvActual->expandAll();
}

ZOLM_VENTANA(frmConsultaInfoPlantillas)

#include "moc_frmConsultaInfoPlantillas.cpp"
