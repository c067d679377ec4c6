#pragma once
// What the traffic-head and line dialogs share: one bus (company combo text
// and chassis), its current value, a list of the values it may take with the
// grid picker, and the write of the chosen one. Each dialog gives its texts,
// its procedures and the names of its controls.

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;

class DialogoDatoMicro : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Interno MEMBER Interno)
    Q_PROPERTY(QString Chasis MEMBER Chasis)
public:
    struct Textos {
        const char* Titulo;        // the caption before " - Empresa "
        const char* Actual;        // "Cabecera Actual"
        const char* Nuevo;         // "Nueva Cabecera"
        const char* Lista;         // the list's name
        const char* Boton;         // the picture button's name
        const char* Ayuda;         // the picture button's tip
        const char* Diseno;        // the design procedure
        const char* ColumnaActual; // of its first result set
        const char* ColumnaItem;   // of its second one
        const char* ColumnaDato;   // the item data, empty when the items have none
        const char* Selector;      // the picker's title
        const char* SinEleccion;   // no choice
        const char* Grabacion;     // the writing procedure
        const char* Hecho;         // the message of success
        const char* NoHecho;       // a write that did not answer
    };

    QString Empresa; // the register's company combo text
    QString Interno;
    QString Chasis;

    QLabel* lblInterno;
    QLabel* lblActual;
    CuadroCombo* cboLista;
    QPushButton* cmdSeleccionar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    DialogoDatoMicro(QWidget* padre, const Textos& textos, const QString& tituloInicial);

    bool Form_Load() override;
    // The current value before the design procedure answers.
    virtual QString ValorActual() const { return QString(); }

private:
    void Aceptar();

    Textos m_textos;
};
