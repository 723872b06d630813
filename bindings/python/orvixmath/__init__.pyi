from ._orvixmath import *
