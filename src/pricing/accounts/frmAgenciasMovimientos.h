#pragma once
// "Tipos de Movimiento": the movement types of the agencies' current accounts
// of a company, active or annulled, with the commands to add, modify, annul
// or re-activate them and to print the list. Opened modally by the traffic
// office's cash section with Empresa, EmpresaNombre and ObjetoCrystal; its
// editor writes Exito.

#include <QPointer>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class ListaCatalogo;
class QCheckBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmAgenciasMovimientos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaNombre MEMBER EmpresaNombre)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmAgenciasMovimientos(QWidget* padre = nullptr);
    ~frmAgenciasMovimientos() override;

    QPointer<QObject> ObjetoCrystal;
    QString Empresa;
    QString EmpresaNombre;
    bool Exito = false;

    void CargarLista();
    // The list read again after a command, the same movement type chosen (or none).
    void Releer();
    // The commands the row allows (its type of the system, used, the right).
    void AplicarReglas(int fila);
    void Anular();
    void Imprimir();

    vaSpread* Gr_MovAge;
    QLabel* lblBusqueda;
    QCheckBox* chkAnulado;
    QPushButton* B_MovAgr;
    QPushButton* B_MovMod;
    QPushButton* cmdAnular;
    QPushButton* cmdListadoTiposMovimiento;
    QPushButton* B_MovVol;

protected:
    bool Form_Load() override;

private:
    QString Dato(const char* columna, int fila) const;
    void Editar(const QString& opcion);

    std::unique_ptr<ListaCatalogo> m_lista;
};
