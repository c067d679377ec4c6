#include "EditorConductores.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

EditorConductores::EditorConductores(QObject* padre, const Controles& controles) : QObject(padre), c(controles)
{
    c.Agregar->setToolTip(QStringLiteral("Agregar Conductor"));
    c.Eliminar->setToolTip(QStringLiteral("Eliminar Conductor"));
    c.Arriba->setToolTip(QStringLiteral("Mover Arriba"));
    c.Abajo->setToolTip(QStringLiteral("Mover Abajo"));
    connect(c.Agregar, &QPushButton::clicked, this, &EditorConductores::Agregar);
    connect(c.Eliminar, &QPushButton::clicked, this, &EditorConductores::Eliminar);
    connect(c.Arriba, &QPushButton::clicked, this, [this] { Mover(-1); });
    connect(c.Abajo, &QPushButton::clicked, this, [this] { Mover(1); });
}

void EditorConductores::PermitirCambios(bool permite)
{
    m_permite = permite;
    c.Agregar->setEnabled(permite);
    HabilitarBotones();
}

void EditorConductores::Mostrar() { GrillaConductores::Mostrar(c.Grilla, Lista, c.Columnas); }

bool EditorConductores::Cargar(ClsAplicacion& app, const Llamada& seleccion, bool conMarcas, bool guardados)
{
    bool marcas = false;
    Lista.Vaciar();
    const bool hay = app.ConsultarSQLMR(true, seleccion, false);
    for (int i = 0; hay && i < app.cantidad(); ++i, app.MoveNext()) {
        ConductorGuardia f;
        f.Empresa = app.Campo(QStringLiteral("Empresa")).trimmed();
        f.Legajo = app.Campo(QStringLiteral("Legajo")).trimmed();
        f.Nombre = app.Campo(QStringLiteral("Nombre"));
        if (conMarcas) {
            f.Presencia = app.Campo(QStringLiteral("Presencia")).trimmed();
            f.Cierre = app.Campo(QStringLiteral("Cierre")).trimmed();
        }
        f.Orden = app.Campo(QStringLiteral("Orden")).trimmed().toInt();
        marcas = marcas || f.ConMarcas();
        if (guardados)
            Lista.Cargar(f);
        else
            Lista.Filas << f;
    }
    return marcas;
}

void EditorConductores::HabilitarBotones()
{
    const bool hay = m_permite && Lista.HayVisibles();
    for (QPushButton* b : {c.Eliminar, c.Arriba, c.Abajo})
        b->setEnabled(hay);
}

void EditorConductores::Agregar()
{
    QString empresa, legajo, nombre;
    if (!ElegirConductor(c.Empresa ? c.Empresa() : QString(), &empresa, &legajo, &nombre))
        return;
    Q_EMIT Cambio();
    bool yaEstaba = false;
    const int fila = Lista.Agregar(empresa, legajo, nombre, &yaEstaba);
    Mostrar();
    if (yaEstaba) {
        GrillaConductores::Activar(c.Grilla, fila);
        Plataforma::MsgBox(c.YaAsignado, vb::vbExclamation, QStringLiteral("Atención"), c.Grilla->window());
        return;
    }
    HabilitarBotones();
    GrillaConductores::Activar(c.Grilla, fila);
}

void EditorConductores::Eliminar()
{
    if (!Lista.HayVisibles())
        return;
    const int fila = GrillaConductores::FilaActiva(c.Grilla, Lista);
    if (fila < 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se ha seleccionado un empleado para quitar"));
        return;
    }
    const ConductorGuardia& f = Lista.Filas.at(fila);
    if (c.ProtegerMarcados && !f.Presencia.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pueden eliminar conductores con presencia registrada."));
        return;
    }
    if (c.ProtegerMarcados && !f.Cierre.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pueden eliminar conductores con cierre de guardia registrado."));
        return;
    }
    Q_EMIT Cambio();
    const int siguiente = Lista.Quitar(fila);
    Mostrar();
    GrillaConductores::Activar(c.Grilla, siguiente);
    HabilitarBotones();
}

void EditorConductores::Mover(int paso)
{
    const int fila = c.Grilla->ActiveRow() - 1;
    if (Lista.Filas.size() < 2 || fila < 0 || (paso < 0 && fila == 0) || (paso > 0 && fila >= Lista.Filas.size() - 1))
        return;
    Q_EMIT Cambio();
    const int destino = Lista.Mover(fila, paso);
    Mostrar();
    GrillaConductores::Activar(c.Grilla, destino);
}

#include "moc_EditorConductores.cpp"
