/*
 * Lists where a seat map is used and lets the user accept or decline its update. CargarGrillasUsos
 * runs the query and returns without a window when there are no uses or the query failed;
 * otherwise it has LlenarArbol build the tree and shows itself modally. The buttons store their
 * answer in m_respuesta and close, and the value is read once the modal call ends. LlenarArbol
 * walks the application object's current result, so no other query may come between the two.
 */
#include "frmPlanoMicroUsos.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

// The window has no caption of its own.
frmPlanoMicroUsos::frmPlanoMicroUsos(QWidget* padre) : Ventana(padre, QStringLiteral(" "))
{
    // Escape closes without touching m_respuesta, which is false by then, so it counts as a
    // cancel.
    Opciones.Escape = TeclaEscape::Cierra;
    lblTitulo = Control<QLabel>("lblTitulo", QStringLiteral("El diseño de plano es utilizado en:"));
    trvUsosPlano = Control<QTreeWidget>("trvUsosPlano");
    trvUsosPlano->setHeaderHidden(true);
    trvUsosPlano->setColumnCount(1);
    lblPie = Control<QLabel>("lblPie", QStringLiteral("Confirma la actualización?"));
    cmdAceptarActualizacion = Control<QPushButton>("cmdAceptarActualizacion", QStringLiteral("&Aceptar"));
    cmdCancelarActualizacion = Control<QPushButton>("cmdCancelarActualizacion", QStringLiteral("&Cancelar"));

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(lblTitulo);
    todo->addWidget(trvUsosPlano, 1);
    todo->addWidget(lblPie);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptarActualizacion);
    botones->addWidget(cmdCancelarActualizacion);
    todo->addLayout(botones);
    resize(FuncionesVarias::TwipsAPixeles(5400, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(5000, this, Qt::Vertical));

    connect(cmdAceptarActualizacion, &QPushButton::clicked, this, [this] {
        // Stored before close(), which ends the modal call that reads it.
        m_respuesta = true;
        close();
    });
    connect(cmdCancelarActualizacion, &QPushButton::clicked, this, [this] {
        m_respuesta = false;
        close();
    });
    NoSonCambios({this});
}

bool frmPlanoMicroUsos::CargarGrillasUsos(const QString& sEmpresa, const QString& sDistribucion)
{
    ClsAplicacion* app = Aplicacion();
    const bool hayUsos = app->ConsultarSQLMR(
        true, Llamada(QStringLiteral("BuscarUsosDistribuciones")).Texto(sEmpresa).Texto(sDistribucion), false);
    // False covers both an empty result and a failed query; the return code of the execution tells
    // them apart. An empty result confirms the update at once.
    if (!hayUsos) {
        // Not knowing where the map is used is no reason to update it.
        if (app->RetornoEjecucion() != Db::SQL_SUCCESS) {
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("No se pudo verificar dónde se utiliza el plano. No se actualiza el plano."));
            return false;
        }
        return true;
    }
    // Closing by the title bar sets no answer, so an acceptance left from an earlier use must be
    // cleared first.
    m_respuesta = false;
    LlenarArbol();
    // The caller may have a wait cursor up, as ConfirmarUsos does. Changing the top entry shows an
    // arrow here and still leaves the caller one entry to restore.
    QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    Plataforma::MostrarModal(this);
    return m_respuesta;
}

// Top nodes ("(ROOT)" as their parent) and their children, keys compared in
// capitals; a row without text, and a child whose parent is not in the tree
// yet, are left out.
void frmPlanoMicroUsos::LlenarArbol()
{
    ClsAplicacion* app = Aplicacion();
    trvUsosPlano->clear();
    QHash<QString, QTreeWidgetItem*> nodos;
    app->MoveFirst();
    // The result is read through its own cursor: MoveNext has to run for skipped rows too, which
    // is why it stands in the loop header and not in the body.
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
        const QString texto = app->Campo(QStringLiteral("Texto"));
        if (texto.trimmed().isEmpty())
            continue;
        const QString clave = app->Campo(QStringLiteral("Clave")).trimmed().toUpper();
        const QString padre = app->Campo(QStringLiteral("ClavePadre")).trimmed().toUpper();
        if (padre == QLatin1String("(ROOT)")) {
            auto* nodo = new QTreeWidgetItem(trvUsosPlano, {texto});
            // With a repeated key both nodes are shown, but children hang from the first.
            if (!nodos.contains(clave))
                nodos.insert(clave, nodo);
        } else if (QTreeWidgetItem* arriba = nodos.value(padre)) {
            // Children are not entered in nodos, so the tree has two levels. After a top row with
            // key "S", a row with parent "s" is placed under it; a row naming that child's key as
            // its parent finds nothing and is dropped.
            new QTreeWidgetItem(arriba, {texto});
        }
    }
    trvUsosPlano->expandAll();
}

ZOLM_VENTANA(frmPlanoMicroUsos)

#include "moc_frmPlanoMicroUsos.cpp"
