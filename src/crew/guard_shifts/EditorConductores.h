#pragma once
// The "Conductores" frame of the guard-shift and template editors: the
// driver grid and its buttons (add through the staff picker, remove, move
// up and down) over one ConductoresGuardia list.

#include <QObject>
#include <QString>
#include <functional>

#include "ConductoresGuardia.h"

class ClsAplicacion;
class Llamada;
class QPushButton;
class vaSpread;

class EditorConductores : public QObject {
    Q_OBJECT
public:
    struct Controles {
        vaSpread* Grilla;
        QPushButton* Agregar;
        QPushButton* Eliminar;
        QPushButton* Arriba;
        QPushButton* Abajo;
        ColumnasConductores Columnas;
        QString YaAsignado;                   // the warning for a driver already listed
        bool ProtegerMarcados = false;        // drivers with presence or closing cannot be removed
        std::function<QString()> Empresa;     // the text the picker starts on
    };
    EditorConductores(QObject* padre, const Controles& controles);

    ConductoresGuardia Lista;
    // Whether the buttons may change the list (not in consult mode).
    void PermitirCambios(bool permite);
    void Mostrar();
    // Fills the list anew from a driver select (Empresa, Legajo, Nombre,
    // Orden; with conMarcas also Presencia and Cierre), as stored rows or
    // (guardados false) as a copy to be sent anew. True when some driver has
    // presence or closing.
    bool Cargar(ClsAplicacion& app, const Llamada& seleccion, bool conMarcas, bool guardados = true);
    void HabilitarBotones();

    void Agregar();
    void Eliminar();
    void Mover(int paso);

Q_SIGNALS:
    void Cambio();

private:
    Controles c;
    bool m_permite = true;
};
