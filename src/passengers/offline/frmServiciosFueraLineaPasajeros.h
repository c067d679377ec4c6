#pragma once
// The passenger list of an off-line service, one row per seat: the data of
// each passenger, rows removed or included again, a passenger's data moved
// to another seat by dragging its row, the list header and the countries
// window, the whole list saved in one batch and printed.

#include <QColor>
#include <QPointer>

#include "passengers/international/ListaPasajeros.h"
#include "ui/clsGrilla.h"

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class vaSpread;

class frmServiciosFueraLineaPasajeros : public ListaPasajeros {
    Q_OBJECT
public:
    explicit frmServiciosFueraLineaPasajeros(QWidget* padre = nullptr);


    QPushButton* cmdAgregarEncabezado;
    QPushButton* cmdQuitarPasajero;
    QPushButton* cmdAgregarPaises;
    QMenu* mnuInformes;

    // A code list: entry 0 the empty pair, then the rows of its result.
    struct ListaCodigos {
        QStringList Codigos{QString()}, Descripciones{QString()};
        QString CodigoDe(const QString& descripcion) const;
        QString DescripcionDe(const QString& codigo) const;
    };
    ListaCodigos Residencias, TiposDocumento, Nacionalidades, EstadosCiviles;
    int Asientos = 0;

    static const QColor kEditado;
    static const QColor kQuitado;

    void CargarListado();
    void AlternarQuitarPasajero();
    // The move of a passenger's data from a row to another, after the question.
    void MoverPasajero(int origen, int destino);
    bool FilaTieneDatos(int fila) const;
    // The batch and its apply in one text; true when the server stored the list.
    bool GrabarListado();
    void ImprimirListado(const QString& conListado);
    void AgregarPaises();
    void AbrirEncabezado();
    int Col(const char* nombre) const;
    bool Quitada(int fila) const;
    void Marcar(int fila, const QColor& color);

protected:
    bool Form_Load() override;
    bool Aceptar() override { return GrabarListado(); }
    // A menu at the button: with or without the passengers' list.
    void Imprimir(QPushButton* boton) override;

private:
    void LeerLista(ListaCodigos& lista);
    void ListaEnColumna(const ListaCodigos& lista, const char* columna, int desde);
    void SexoEnColumna(int desde);
    void Editado(int fila);
    void SalirDeFecha(int fila);

    clsGrilla m_orden;
    int m_filaOrigen = 0;
    bool m_cargando = false;
};
